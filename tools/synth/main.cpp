// parkour-synth FILE FOLDER: makes a WAV file of each clip in a content file, at the clip's path below FOLDER.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "synthesiser.h"

namespace {

// The samples go out as 16-bit mono PCM. They must lie within -1 to 1, since put keeps just the
// low bytes of a number and a larger one would wrap round.
void WriteWav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out;
    // Set before open, so that a file that cannot be opened throws just as a failed write does.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    const auto put = [&out](int64_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(number >> (8 * i)));
    };

    // HeaderBytes counts what stands between the RIFF size field and the samples: 4 + 24 + 8. One
    // second of sound has 88200 data bytes and so a RIFF size of 88236.
    constexpr int SampleBytes = 2, FormatBytes = 16, HeaderBytes = 36, Pcm = 1, Channels = 1;
    const int64_t dataBytes = std::ssize(samples) * SampleBytes;
    out << "RIFF";
    put(HeaderBytes + dataBytes, 4);
    out << "WAVEfmt ";
    put(FormatBytes, 4);
    put(Pcm, 2);
    put(Channels, 2);
    put(SampleRate, 4);
    put(SampleRate * SampleBytes, 4);
    put(SampleBytes, 2);
    put(SampleBytes * 8, 2);
    out << "data";
    put(dataBytes, 4);
    for (const double sample : samples) put(std::lround(sample * INT16_MAX), SampleBytes);
    // Closed by hand because the destructor would swallow an error in the last flush.
    out.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: parkour-synth FILE FOLDER\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const std::filesystem::path base = argv[2] / file.stem();
    try {
        // The whole content file is read before the first clip is written, so a fault in it leaves
        // the folder untouched.
        for (const Recipe& recipe : ReadRecipes(file)) {
            // Entry "land" of jump.yaml becomes FOLDER/jump/land.wav; a file that is itself a clip
            // becomes FOLDER/jump.wav.
            const std::filesystem::path clip = recipe.entry.empty() ? base : base / recipe.entry;
            WriteWav(clip.string() + ".wav", Synthesise(recipe));
        }
    } catch (const std::exception& error) {
        std::cerr << file.string() << ": " << error.what() << '\n';
        return 2;
    }
}

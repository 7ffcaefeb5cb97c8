/*
 * Binds a sound's authored fields and decodes its WAV file anew on each request, keeping no
 * samples in the clip.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include <SDL_audio.h>

#include "engine/content/fields.h"
#include "engine/core/log.h"

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("length", &AudioClip::length).Required().Positive();
    fields.Add("recipe", &AudioClip::recipe).Required();
}

AudioClip::Wave AudioClip::ReadWave() const {
    const auto file = Resources::FindFile(Path() + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    Wave wave;
    if (file && SDL_LoadWAV(file->c_str(), &format, &bytes, &size) && format.channels == 1 &&
        format.format == AUDIO_S16SYS) {
        wave = {format.freq, std::vector<int16_t>(size / sizeof(int16_t))};
        // The division drops an odd last byte, so the copy is measured by the samples and not by
        // `size`.
        std::memcpy(wave.samples.data(), bytes, wave.samples.size() * sizeof(int16_t));
    } else {
        Log::Error("{}.wav is missing, or is not 16-bit mono", Path());
    }
    // Reached on failure too, when `bytes` may still be null, which SDL accepts.
    SDL_FreeWAV(bytes);
    return wave;
}

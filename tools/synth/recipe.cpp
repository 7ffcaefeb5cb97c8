/*
 * Turns the YAML of a content file into recipes whose numbers the synthesiser can use without
 * further checks. Control runs from the file to its clips, from a clip to its layers and from a
 * layer to its notes, with the clip's length handed down to bound the times. A field left out
 * takes its default from the structs in recipe.h. A fault throws an exception that carries the
 * place of the offending node, so reading stops at the first one.
 */
#include "recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace {

[[noreturn]] void Fail(const YAML::Node& at, const std::string& problem) { throw YAML::Exception(at.Mark(), problem); }

// Without this a misspelt field would go unnoticed, because an absent field quietly means its
// default.
void AllowOnly(const YAML::Node& map, std::initializer_list<std::string_view> fields) {
    for (const auto& entry : map) {
        const std::string& name = entry.first.Scalar();
        if (std::ranges::count(fields, name) == 0) Fail(entry.first, name + ": no such field");
    }
}

double Number(const YAML::Node& node, double absent, double most = 1e5) {
    if (!node) return absent;
    const auto number = node.as<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The absent
    // value is returned unchecked.
    if (!(number >= 0 && number <= most)) Fail(node, "out of range");
    return number;
}

Modulation ReadPair(const YAML::Node& node) {
    if (!node) return {};
    if (node.size() != 2) Fail(node, "expected two numbers");
    return {Number(node[0], 0), Number(node[1], 0)};
}

// A single number makes a glide that stands still. For the filters an absent glide stays empty,
// which AddNote takes as no filter.
Glide ReadGlide(const YAML::Node& node, const Glide& absent = {}) {
    if (!node) return absent;
    const Glide glide = node.IsSequence() ? node.as<Glide>() : Glide{node.as<double>()};
    const auto audible = [](double hertz) { return hertz >= 10 && hertz <= 16000; };
    // The synthesiser leans on these bounds: At divides one frequency by another, so zero must not
    // occur, and Filter's tangent needs a frequency below half the sample rate of 44100.
    if (glide.empty() || !std::ranges::all_of(glide, audible)) Fail(node, "expected frequencies from 10 to 16000");
    return glide;
}

Waveform ReadWaveform(const YAML::Node& node) {
    static const std::map<std::string, Waveform> names{{"sine", Waveform::Sine},
                                                       {"triangle", Waveform::Triangle},
                                                       {"square", Waveform::Square},
                                                       {"saw", Waveform::Saw},
                                                       {"noise", Waveform::Noise}};
    if (node && !names.contains(node.Scalar())) Fail(node, "wave: no such waveform");
    return node ? names.at(node.Scalar()) : Waveform::Sine;
}

/// The pitch of a note such as "F#5", against A4.
double NoteRatio(const YAML::Node& at, const std::string& name) {
    // "x" plays the layer's own pitch.
    if (name == "x") return 1;
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The size is tested first, so the empty name that "C4++E4" yields is refused before its
    // characters are looked at.
    if (name.size() != (sharp ? 3 : 2) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        Fail(at, "notes: " + name + " is no note");
    }
    // Octave numbers change at C, so C4 lies 9 semitones below A4 while B4 lies 2 above. For "F#5"
    // this gives (-4 + 1) / 12 + 1 = 0.75, a ratio of 1.68, or about 740 Hz on a layer pitched at
    // 440.
    constexpr std::array semitonesFromA{0, 2, -9, -7, -5, -4, -2};
    return std::exp2((semitonesFromA[name[0] - 'A'] + sharp) / 12.0 + (name.back() - '4'));
}

// Walks the tokens with a running time, each but "|" taking one step. With a step of 0.25, "C4+E4
// - . G4" gives C4 and E4 from 0 to 0.5, a rest, then G4 from 0.75 to 1.
std::vector<Note> ReadNotes(const YAML::Node& layer, double clipLength) {
    double time = Number(layer["at"], 0, clipLength);
    // With no step given, a token fills the rest of the clip, so a layer without notes sounds once
    // from "at" to the end.
    const double step = Number(layer["step"], clipLength - time);
    std::vector<Note> notes;
    // Kept across rounds, so a "-" that opens a repeat holds on to the end of the round before.
    size_t sounding = 0;  // The first of the notes that a "-" would hold.
    for (int round = 0; round < Number(layer["repeat"], 1); ++round) {
        std::istringstream steps(layer["notes"].as<std::string>("x"));
        for (std::string token; steps >> token;) {
            if (token == "|") continue;
            // A rest moves this past the last note too, so that a "-" after it lengthens nothing.
            if (token != "-") sounding = notes.size();
            if (token != "-" && token != ".") {
                std::istringstream chord(token);
                for (std::string name; std::getline(chord, name, '+');) {
                    notes.push_back({time, 0, NoteRatio(layer, name)});
                }
            }
            for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += step;
            time += step;
        }
    }
    // Notes are added in order of start, so checking the last covers them all. One that starts in
    // time but ends late is allowed.
    if (!notes.empty() && notes.back().start >= clipLength) Fail(layer, "notes: they outlast the clip");
    // A given length replaces the lengths counted from the steps, held notes included.
    for (Note& note : notes) note.length = Number(layer["length"], note.length, clipLength);
    return notes;
}

SoundLayer ReadLayer(const YAML::Node& node, double clipLength) {
    AllowOnly(node, {"wave", "pitch", "lowpass", "bandpass", "resonance", "fm", "vibrato", "tremolo", "attack", "decay",
                     "release", "gain", "at", "length", "notes", "step", "repeat"});
    SoundLayer layer;
    layer.wave = ReadWaveform(node["wave"]);
    layer.pitch = ReadGlide(node["pitch"], layer.pitch);
    layer.lowpass = ReadGlide(node["lowpass"]);
    layer.bandpass = ReadGlide(node["bandpass"]);
    // The floor keeps Filter from dividing by zero.
    layer.resonance = std::max(0.1, Number(node["resonance"], layer.resonance));
    layer.fm = ReadPair(node["fm"]);
    layer.vibrato = ReadPair(node["vibrato"]);
    layer.tremolo = ReadPair(node["tremolo"]);
    layer.attack = Number(node["attack"], layer.attack);
    layer.decay = Number(node["decay"], layer.decay);
    layer.release = Number(node["release"], layer.release, clipLength);
    layer.gain = Number(node["gain"], layer.gain);
    layer.notes = ReadNotes(node, clipLength);
    return layer;
}

Recipe ReadClip(const YAML::Node& clip, const std::string& entry) {
    const YAML::Node node = clip["recipe"];
    if (!node || !clip["length"]) Fail(clip, "a clip needs a length and a recipe");
    AllowOnly(node, {"peak", "loop", "echo", "layers"});
    Recipe recipe{entry, Number(clip["length"], 0, 600)};
    recipe.peak = Number(node["peak"], recipe.peak, 0.95);
    recipe.loop = node["loop"] && node["loop"].as<bool>();
    if (const YAML::Node echo = node["echo"]) {
        recipe.echoDelay = Number(echo[0], 0, 1);
        // Feedback of at most one half makes each echo no louder than half the one before, so they
        // die out.
        recipe.echoFeedback = Number(echo[1], 0, 0.5);
    }
    for (const YAML::Node& layer : node["layers"]) recipe.layers.push_back(ReadLayer(layer, recipe.length));
    // The least length comes to 441 samples, which spares Synthesise an empty mix and a remainder
    // by zero.
    if (recipe.layers.empty() || recipe.length < 0.01) Fail(clip, "the clip is empty");
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file);
    std::vector<Recipe> recipes;
    const auto read = [&recipes](const YAML::Node& node, const std::string& entry) {
        if (node["record"].as<std::string>("") == "AudioClip") recipes.push_back(ReadClip(node, entry));
    };
    // The root may itself be a clip, hold clips under "entries", or both. Records of another kind
    // are passed over.
    read(root, "");
    for (const auto& entry : root["entries"]) read(entry.second, entry.first.Scalar());
    return recipes;
}

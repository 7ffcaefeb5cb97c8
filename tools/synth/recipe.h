#pragma once

#include <filesystem>
#include <string>
#include <vector>

// docs/sounds.md explains every field. Times are in seconds and frequencies in hertz.

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// Frequencies spread evenly over a note, gliding from each to the next.
using Glide = std::vector<double>;

struct Modulation {
    double rate = 0, depth = 0;
};

struct Note {
    double start = 0, length = 0;
    double ratio = 1;  ///< To the layer's pitch.
};

/// One instrument and what it plays.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    Glide pitch{440};
    Glide lowpass, bandpass;
    double resonance = 0.8;
    Modulation fm, vibrato, tremolo;
    double attack = 0.003, decay = 0, release = 0.03;
    double gain = 1;
    std::vector<Note> notes;
};

struct Recipe {
    std::string entry;  ///< Its name within the file; empty when the file is one clip.
    double length = 0;
    double peak = 0.5;
    bool loop = false;
    double echoDelay = 0, echoFeedback = 0;
    std::vector<SoundLayer> layers;
};

/// The clips of a content file. Throws an error that names the line of a fault.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

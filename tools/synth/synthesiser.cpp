/*
 * Renders a recipe to samples by adding every note of every layer into one buffer and then
 * treating that buffer as a whole. A note runs from its oscillator through the optional filters to
 * its envelope, with phase and filter state of its own. The notes share just the mix and the noise
 * generator. The steps after mixing depend on their order: echoes must exist before a loop's tail
 * is folded back, and levelling comes last because each earlier step can change the peak.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double EndFade = 0.02;  ///< Seconds.
constexpr double Tail = 3;        ///< Seconds of ringing that a loop carries over to its start.

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

// Rises smoothly from 0 to 1, flat at both ends. The least duration of a millisecond avoids a
// division by zero and softens the click of a sudden start.
double Ramp(double time, double duration) {
    const double t = std::clamp(time / std::max(duration, 0.001), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Interpolates by ratio, so equal times cover equal musical intervals: halfway from 400 to 800 Hz
// is 566, not 600. The glide must not be empty.
double At(const Glide& glide, double progress) {
    const double place = progress * static_cast<double>(glide.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= glide.size()) return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<double>(index));
}

/// A sawtooth whose edge is rounded over two samples, so that it does not alias. Phases are in turns.
double Saw(double phase, double step) {
    // Frequency modulation can push the phase below 0 or past 1; floor brings both back into one
    // turn.
    phase -= std::floor(phase);
    const double afterEdge = std::max(0.0, 1 - phase / step);
    const double beforeEdge = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterEdge * afterEdge - beforeEdge * beforeEdge;
}

double Oscillate(Waveform wave, double phase, double step, std::minstd_rand& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(Turn * phase);
        case Waveform::Triangle: return std::asin(std::sin(Turn * phase)) * 4 / Turn;
        // Two saws half a turn apart cancel their slopes and leave the levels -1 and 1, with both
        // edges rounded.
        case Waveform::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
        case Waveform::Saw: return Saw(phase, step);
        case Waveform::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band;
    };

    Output Run(double input, double hertz, double resonance) {
        // The tangent makes up for the warping of frequency in a digital filter, so that it is
        // tuned to hertz exactly.
        const double g = std::tan(Turn / 2 * hertz / SampleRate);
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / resonance));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band};
    }

private:
    double bandState = 0, lowState = 0;
};

void AddNote(const SoundLayer& layer, const Note& note, std::minstd_rand& noise, std::vector<double>& mix) {
    // The release follows the note's length, and glides spread over both.
    const double duration = note.length + layer.release;
    const size_t first = Samples(note.start);
    // Fresh filters for each note, so no ringing leaks in from the one before.
    Filter lowpass, bandpass;
    double phase = 0;
    for (size_t i = 0; i < Samples(duration) && first + i < mix.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double progress = time / duration;
        const double decay = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
        const double vibrato = std::exp2(layer.vibrato.depth / 12 * std::sin(Turn * layer.vibrato.rate * time));
        const double step = At(layer.pitch, progress) * note.ratio * vibrato / SampleRate;
        // The overtones die away faster than the note, as those of a struck bar do.
        const double overtones = layer.fm.depth * decay * std::sin(Turn * layer.fm.rate * phase) / Turn;

        // The modulator follows the phase, not the time, so fm.rate is a multiple of the note's
        // pitch: 2 on a 440 Hz note modulates at 880 Hz.
        double sample = Oscillate(layer.wave, phase + overtones, step, noise);
        if (!layer.lowpass.empty()) sample = lowpass.Run(sample, At(layer.lowpass, progress), layer.resonance).low;
        if (!layer.bandpass.empty()) sample = bandpass.Run(sample, At(layer.bandpass, progress), layer.resonance).band;

        const double tremolo = 1 - layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.rate * time)) / 2;
        const double envelope = Ramp(time, layer.attack) * decay * Ramp(duration - time, layer.release);
        mix[first + i] += sample * layer.gain * tremolo * envelope;
        // Summing the steps keeps the wave unbroken while the pitch moves; pitch times time would
        // jump.
        phase += step;
    }
}

void AddEcho(std::vector<double>& mix, size_t delay, double feedback) {
    // Reads samples that already hold echoes, so feedback of 0.5 repeats a sound at 0.5, 0.25,
    // 0.125 and so on.
    for (size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * feedback;
}

/// Takes out what lies below about 20 Hz.
void RemoveOffset(std::vector<double>& mix) {
    double offset = 0;
    for (double& sample : mix) {
        offset += (sample - offset) * Turn * 20 / SampleRate;
        sample -= offset;
    }
}

void Normalise(std::vector<double>& mix, double peak) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // The floor keeps a silent mix silent instead of dividing by zero.
    const double gain = peak / std::max({-lowest, highest, 1e-9});
    for (double& sample : mix) sample *= gain;
}

}  // namespace

std::vector<double> Synthesise(const Recipe& recipe) {
    const size_t count = Samples(recipe.length);
    std::vector<double> mix(count + (recipe.loop ? Samples(Tail) : 0));
    // Starts from the same seed on each call, so a recipe renders alike every time.
    std::minstd_rand noise;
    for (const SoundLayer& layer : recipe.layers) {
        for (const Note& note : layer.notes) AddNote(layer, note, noise, mix);
    }
    AddEcho(mix, Samples(recipe.echoDelay), recipe.echoFeedback);
    RemoveOffset(mix);

    // What rings past a loop's end is laid over its start. The remainder lets a one-second loop
    // take its three-second tail in three passes.
    for (size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
    mix.resize(count);
    // A loop is not faded, since the dip would be heard at each join.
    if (!recipe.loop) {
        for (size_t i = 0; i < count; ++i) mix[count - 1 - i] *= Ramp(static_cast<double>(i) / SampleRate, EndFade);
    }
    Normalise(mix, recipe.peak);
    return mix;
}

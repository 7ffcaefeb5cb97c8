/*
 * Draws every kind of random value from `Bits`, so each draw moves the one state on and the order
 * of calls decides the results.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/engine.h"

// SplitMix64.
uint64_t Scrambled(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

uint64_t RandomSource::Bits() { return Scrambled(state += 0x9E3779B97F4A7C15); }

// Keeps the top 24 bits, which a float holds exactly; all ones give 1.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits, as `max - min` may overflow an int. Range(3, 7) adds 0..3 to
    // 3.
    return static_cast<int>(min + static_cast<int64_t>(Bits() % (int64_t{max} - min)));
}

Vector3 RandomSource::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the cube root, points would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

RandomSource& Random() {
    struct SeededSource : Referable {
        RandomSource source{Engine::Current().Options().seed};
    };
    return Subsystem<SeededSource>().source;
}

#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// Bits that depend on every bit of the number and look random: the same number, the same bits.
uint64_t Scrambled(uint64_t bits);

/// A stream of random numbers that is the same on every machine for one seed.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The run's seeded stream. What is only for show keeps a source of its own, so that it cannot change the play.
RandomSource& Random();

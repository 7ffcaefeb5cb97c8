#pragma once

#include <vector>

#include "recipe.h"

inline constexpr int SampleRate = 44100;

/// Mono samples within the recipe's peak. They begin and end in silence, or, for a loop, join up.
std::vector<double> Synthesise(const Recipe& recipe);

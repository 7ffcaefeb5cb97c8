#pragma once

#include <vector>

#include "engine/core/math.h"

class AudioSource;

/// The sound device that `EngineOptions::sound` chooses. It is silent while the game has no focus.
namespace AudioOutput {

/// Gives the source a voice from its present place in its clip. The voice follows the source until either ends.
void Start(AudioSource& source);

/// The next seconds of a loopback output, as left and right samples. Empty for any other output.
std::vector<Vector2> Mix(float seconds);

}  // namespace AudioOutput

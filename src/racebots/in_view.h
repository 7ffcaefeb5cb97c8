#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace NPBot {

class ParkourBot;

/// Real seconds in which a name fades in or out, so that one that comes and goes at an edge does not flicker.
constexpr float NameFadeTime = 0.2f;

/// Fades out each runner's name that would cover the player's character, or the name of a runner nearer the camera,
/// and fades the others in. For a few runners, in every frame.
void ShowNames(const std::vector<Ref<ParkourBot>>& bots);

}  // namespace NPBot

#pragma once

#include <vector>

#include "engine/core/ref.h"

class SceneObject;

namespace NPBot {

class AreaPointGroup;
class ParkourBot;

/// Metres from the camera within which no runner appears: a little nearer than the player's own character, which the
/// camera follows from 6.2 m, so that one that appears never fills the screen.
constexpr float ClearOfCamera = 5;
/// Metres ahead within which one that appears in the camera's view is a jolt, where another point would be out of it.
constexpr float ClearInView = 10;
/// Real seconds in which a name fades in or out, so that one that comes and goes at an edge does not flicker.
constexpr float NameFadeTime = 0.2f;

/// Where a runner may appear in the group: its points beyond `ClearOfCamera`, and of those the ones out of the
/// camera's view up to `ClearInView` if there are any. None while every point is that close.
std::vector<SceneObject*> StartPoints(const AreaPointGroup& group);
/// One of those at random; failing them, the point farthest from the camera.
SceneObject* PickStartPoint(const AreaPointGroup& group);

/// Fades out each runner's name that would cover the player's character, or the name of a runner nearer the camera,
/// and fades the others in. For a few runners, in every frame.
void ShowNames(const std::vector<Ref<ParkourBot>>& bots);

}  // namespace NPBot

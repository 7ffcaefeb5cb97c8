#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/scene_object.h"

namespace LumoExtension::NavmeshExtension {

/// What a sample that misses the mesh gives.
inline const Vector3 NoHit{std::numeric_limits<float>::infinity()};

Vector3 SamplePosition(Vector3 position, float distance);
/// A partial path does not count.
bool HasPath(Vector3 position, Vector3 target);
/// The corners of the path between the two points' samples; empty when either misses.
std::vector<Vector3> GetPath(Vector3 point, Vector3 target, float sampleDistance);
float TotalNavmeshPathMagnitude(Vector3 target, Vector3 destination, float sampleDistance);

/// How far one gets by walking straight in that direction.
Vector3 GetMovablePoint(Vector3 position, Vector3 direction, float maxDistance);
/// Forward first, then `numRay` pairs to the left and the right, the last of which both face backwards.
std::vector<Vector3> GetMovablePoints(Vector3 position, float height, int numRay, float range);

/// The first of equals; zero of none.
Vector3 GetFurthestInNav(const std::vector<Vector3>& points, Vector3 target, float sampleDistance);

/// Of a list of pointers or `Ref`s to components. One without a path is at distance 0, and so counts as nearest.
template <class Handle>
Handle GetNearestInNav(const std::vector<Handle>& components, Vector3 target, float sampleDistance) {
    const auto length = [&](const Handle& component) {
        return TotalNavmeshPathMagnitude(target, component->Object().Position(), sampleDistance);
    };
    return components.empty() ? Handle{} : *std::ranges::min_element(components, {}, length);
}

}  // namespace LumoExtension::NavmeshExtension

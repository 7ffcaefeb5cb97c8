#pragma once

#include <ranges>
#include <vector>

#include "engine/core/math.h"

class EdgeCollider2D;

namespace LumoExtension::Vector3Extension {

using Points = std::vector<Vector3>;

inline bool IsInRange(Vector3 position, Vector3 target, float range) {
    return Math::SqrLength(target - position) <= range * range;
}
/// `rectSize` is half the box's size, and its faces are outside.
bool IsInRect(Vector3 point, Vector3 rectPosition, Vector3 rectSize);

Vector3 GetRandomInRange(Vector3 pos, float rangeX, float rangeY, float rangeZ);
inline Vector3 GetRandomInRange(Vector3 pos, float range) { return GetRandomInRange(pos, range, range, range); }

/// Halves go to the even neighbour.
Vector3 Round(Vector3 vector3, int decimalPlaces);

/// The foot of the perpendicular on an endless line; `linePoint` when `lineVect` is too short to give one.
Vector3 GetProjectionPoint(Vector3 point, Vector3 lineVect, Vector3 linePoint);
Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 a, Vector3 b);
inline Vector3 GetMiddlePoint(Vector3 pointA, Vector3 pointB) { return (pointA + pointB) * 0.5f; }

/// The two rims of a level fan, then `numOfRay` even steps across it from the first rim to the second.
Points GetConeDirections(Vector3 direction, float angle, int numOfRay);
/// Degrees from the x axis towards the y axis, in -180..180.
float GetRightZAngle(Vector2 direction);
inline float GetRightZAngle(Vector3 direction) { return GetRightZAngle(Vector2{direction}); }

float TotalDistance(const Points& points);
/// The polyline with its points evenly spaced. Both ends are kept, and the last may come twice.
Points Split(const Points& points, int pointCount);
Points Split(const Points& points, float distance);
Points ToPoints(const EdgeCollider2D& edge);

}  // namespace LumoExtension::Vector3Extension

namespace Vector2Extension {

/// A lazy view of the vectors, in the xy plane.
inline auto IEnumerableVector3(const std::vector<Vector2>& vectors) {
    return vectors | std::views::transform([](Vector2 vector) { return Vector3{vector, 0}; });
}

}  // namespace Vector2Extension

namespace LumoExtension::QuaternionExtension {

/// A normalised straight blend the shorter way round, with `t` clamped to 0..1.
Quaternion Lerp(const Quaternion& quaternion, const Quaternion& target, float t);

}  // namespace LumoExtension::QuaternionExtension

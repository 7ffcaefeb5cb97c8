#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The debug layer, drawn over the world and never shown to a player. While it is visible, each draw calls
/// `OnDrawMarkers` of the components on active objects and raises `OnDraw`; markers count only from within those.
namespace Markers {

void SetVisible(bool visible);

inline Event<> OnDraw;

void Line(Vector3 from, Vector3 to, Color color);
void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);
void Sphere(Vector3 center, float radius, Color color);
void WireSphere(Vector3 center, float radius, Color color);
void WireBox(Vector3 center, Vector3 size, Quaternion rotation, Color color);
/// Between the centres of its two end spheres.
void WireCapsule(Vector3 from, Vector3 to, float radius, Color color);

}  // namespace Markers

#pragma once

#include "engine/core/math.h"

namespace GizmosExtension {

/// Marks the volume that a sphere sweeps between two points.
void DrawCapsule(Vector3 startPos, Vector3 endPos, float radius, Color color);

}  // namespace GizmosExtension

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

/// The primitives that models are made of. Each is centred on its origin and fills its size.
enum class Shape {
    Box,
    Sphere,
    Cylinder,  ///< Along y.
    Capsule,   ///< Along y.
    Torus,     ///< Lies flat; its height is the thickness of the ring.
    Wedge,     ///< A ramp that rises towards +z.
    Quad,      ///< In the xy plane, seen from both sides.
};

/// Triangles, clockwise when seen from outside.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<uint16_t> indices;

    /// Without a bevel. `taper` narrows the top of a box or cylinder: at 1 it is a point.
    static Mesh Of(Shape shape, Vector3 size, float taper = 0);
};

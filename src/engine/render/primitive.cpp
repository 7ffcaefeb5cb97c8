/*
 * Places a primitive by turning a pose and a size into unit axes, half sizes and bounds, and sets
 * or tints its colours.
 */
#include "engine/render/primitive.h"

#include "engine/render/shape_geometry.h"

void Primitive::Place(const Matrix& pose, Vector3 size, float bevel) {
    // Keeps a flattened axis from dividing by 0, and half sizes above 0.
    constexpr float Thinnest = 1e-4f;
    // Every shape is its own mirror image along x, which turns a mirrored pose into one that keeps the winding.
    const bool mirrored = glm::determinant(glm::mat3{pose}) < 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = pose[i];
        const float scale = std::max(glm::length(axis), Thinnest);
        instance.axes[i] = {axis / (mirrored && i == 0 ? -scale : scale), pose[3][i]};
        instance.halfSize[i] = std::max(size[i] * scale / 2, Thinnest);
    }
    const Vector3 half = instance.halfSize;
    instance.rounding = ShapeGeometry::Rounding(shape, half, bevel);
    // Halves of 1, 2 and 2 give a box the radius 3, its half diagonal, but a sphere 2.
    bounds = {pose[3], shape == Shape::Sphere ? std::max({half.x, half.y, half.z}) : glm::length(half)};
}

void Primitive::SetColor(Color color) {
    instance.color = Rgba(color);
    instance.topColor = Rgb(color);
}

void Primitive::Tint(Color tint) {
    instance.color *= Rgba(tint);
    instance.topColor *= Rgb(tint);
    instance.patternColor *= Vector4{Rgb(tint), 1};
}

#pragma once

#include "engine/render/mesh.h"

/// Drawn on a surface in metres, so that it does not stretch with the size.
enum class Pattern { None, Stripes, Planks, Tiles, Checker, Cracks, Ribs, Waves, Chevrons };

struct BoundingSphere {
    Vector3 center;
    float radius = 0;
};

/// One primitive, placed in the world.
struct Primitive {
    /// What the shaders read.
    struct Instance {
        Vector4 axes[3];  ///< Its own unit axes, each with one coordinate of the position in w.
        Vector3 halfSize;
        float rounding = 0;
        Vector4 color{1};
        Vector3 topColor{1};
        float taper = 0;
        Vector4 patternColor{0, 0, 0, 0};  ///< Without alpha, a darker shade of the surface.
        Vector2 patternOffset;
        float patternSize = 1;
        float glow = 0;
    };

    /// The pose's scale goes into the size, and leaves the bevel as wide as it is.
    void Place(const Matrix& pose, Vector3 size, float bevel);
    void SetColor(Color color);
    void Tint(Color tint);

    BoundingSphere bounds;
    Shape shape = Shape::Box;
    Pattern pattern = Pattern::None;
    bool castsShadow = true;
    /// Of a sphere: its facets lie as those of the whole sphere do, fixed to it, which no cap turned to the eye does.
    bool facetsFixed = false;
    Instance instance;
};

inline Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }
inline Vector4 Rgba(Color color) { return {color.r, color.g, color.b, color.a}; }

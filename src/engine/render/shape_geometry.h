#pragma once

#include "engine/render/mesh.h"

/// A box's edges go from round over chamfered to sharp; the silhouette of one cannot be lit.
enum class Detail { Fine, Medium, Coarse, Silhouette };

/// A shape at no size in particular. A vertex lies at `stretch` * half the size + `inset` * the rounding, so that one
/// mesh serves all sizes and a bevel keeps its width.
struct ShapeGeometry {
    struct Vertex {
        Vector3 stretch;
        float projection = 0;  ///< Of patterns: along axis 0, 1 or 2, or `Around`.
        Vector3 inset;
        float turn = 0;  ///< Round the y axis, from 0 to 1.
        Vector3 normal;
        float rigid = 0;  ///< 1 where the normal does not lean with the size.
    };
    static constexpr float Around = 3;
    /// Of a vertex of `SphereCap`, which the vertex shader moves.
    static constexpr float FacingTheEye = 4;

    static ShapeGeometry Of(Shape shape, Detail detail);
    /// The half of a unit sphere round +z, which the vertex shader turns towards the eye and narrows to the part that
    /// the eye can see: a sphere's silhouette as round as with `Of`, in under half the triangles, none facing away.
    static ShapeGeometry SphereCap(Detail detail);
    /// Whether its bevel is one flat strip.
    static bool IsChamfered(Shape shape, Detail detail);
    /// A box's or cylinder's bevel as far as it fits, or the radius of a capsule's ends or of a torus's ring.
    static float Rounding(Shape shape, Vector3 halfSize, float bevel);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

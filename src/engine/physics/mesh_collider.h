#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

/// The triangles of a primitive, such as a wedge or a cylinder. It is a surface with nothing inside, so it cannot be a
/// trigger.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    Volume WorldVolume() const override;

private:
    Shape shape = Shape::Wedge;
    Vector3 size{1};
    float taper = 0;
    mutable Mesh mesh;  ///< Made at first use.
};

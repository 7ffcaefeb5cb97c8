/*
 * Builds a volume of world triangles from a primitive mesh. The mesh is made once and kept, while
 * the triangles are worked out from the object's matrix at each call.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/content/fields.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"

using namespace Geometry;

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("shape", &MeshCollider::shape).Required();
    fields.Add("size", &MeshCollider::size).AtLeast(0);
    fields.Add("taper", &MeshCollider::taper).Between(0, 1);
    fields.Check("isTrigger", "a mesh cannot be a trigger", [](const MeshCollider& self) { return !self.IsTrigger(); });
}

Volume MeshCollider::WorldVolume() const {
    // Nothing empties the mesh again, so a setter for shape, size or taper would have to.
    if (mesh.indices.empty()) mesh = Mesh::Of(shape, size, taper);
    const glm::dmat4 toWorld = Object().WorldMatrix();
    const bool isMirrored = glm::determinant(toWorld) < 0;
    const auto corner = [&](size_t i) {
        return Point{toWorld * glm::dvec4{mesh.vertices[mesh.indices[i]] + Center(), 1}};
    };

    std::vector<Convex> faces;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Triangle face{corner(i), corner(i + 1), corner(i + 2)};
        // Mirroring reverses the winding and would turn the normals inwards; swapping two corners
        // turns them back.
        if (isMirrored) std::swap(face.b, face.c);
        // A size of 0 can flatten a face until it has no normal to push along.
        if (glm::length(face.Normal()) > 1e-8) faces.push_back(face);
    }
    return Volume{std::move(faces)};
}

#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

enum class NavMeshPathStatus {
    Complete,
    Partial,  ///< It ends as near to the target as it can get.
    Invalid,  ///< The start or the target is not near the mesh.
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;  ///< From the start to the end, with both ends of each link.
};

/// Queries on the parts of the navigation mesh that are switched on. The mesh has one kind of area.
namespace NavMesh {

/// The nearest point of the mesh, if there is one within that distance.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);
NavMeshPath CalculatePath(Vector3 from, Vector3 to);
/// Goes straight along the mesh, and gives the point where an edge stops it: `from` itself when that is off the mesh.
std::optional<Vector3> Raycast(Vector3 from, Vector3 to);

}  // namespace NavMesh

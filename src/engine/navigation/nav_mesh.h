#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

/// Of a surface, a link or an obstacle, whom it concerns; of an agent or a query, as whom it goes.
enum class NavAccess {
    Common,
    Reserved,  ///< Agents with this access heed the common parts too.
};

enum class NavMeshPathStatus {
    Complete,
    Partial,  ///< It ends as near to the target as it can get.
    Invalid,  ///< The start or the target is not near the mesh.
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;  ///< From the start to the end, with both ends of each link.
};

/// Queries on the parts of the navigation mesh that are switched on.
namespace NavMesh {

/// The nearest point of the mesh, if there is one within that distance.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, NavAccess access = NavAccess::Common);
NavMeshPath CalculatePath(Vector3 from, Vector3 to, NavAccess access = NavAccess::Common);
/// Whether that path would be complete, which is cheaper to tell than the path.
bool HasPath(Vector3 from, Vector3 to, NavAccess access = NavAccess::Common);
/// Goes straight along the mesh, and gives the point where an edge stops it: `from` itself when that is off the mesh.
std::optional<Vector3> Raycast(Vector3 from, Vector3 to, NavAccess access = NavAccess::Common);

}  // namespace NavMesh

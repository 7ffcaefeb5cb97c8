/*
 * Answers one-off questions about the mesh, apart from any agent. Each query first snaps its
 * start, and a path its target too, to a polygon through `NavWorld::Locate`; routes and rays go on
 * from there. A point with no mesh near it ends the query early, and a ray then gives back `from`.
 */
#include "engine/navigation/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/nav_world.h"

namespace NavMesh {

std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, NavAccess access) {
    constexpr float WidestSearch = 2000;
    const auto place = Subsystem<NavWorld>().Locate(position, access, Vector3{std::min(maxDistance, WidestSearch)});
    // The search reaches equally far along each axis, so towards its corners it can find a point
    // beyond `maxDistance`. The straight distance decides.
    if (!place || glm::distance(place->point, position) > maxDistance) return std::nullopt;
    return place->point;
}

NavMeshPath CalculatePath(Vector3 from, Vector3 to, NavAccess access) {
    auto& world = Subsystem<NavWorld>();
    const auto start = world.Locate(from, access), target = world.Locate(to, access);
    if (!start || !target) return {};
    const NavWorld::Route route = world.FindRoute(*start, *target, access);
    return {route.status, world.Corners(start->point, route.end, route.polygons)};
}

bool HasPath(Vector3 from, Vector3 to, NavAccess access) {
    auto& world = Subsystem<NavWorld>();
    const auto start = world.Locate(from, access), target = world.Locate(to, access);
    return start && target && world.HasRoute(*start, *target, access);
}

std::optional<Vector3> Raycast(Vector3 from, Vector3 to, NavAccess access) {
    auto& world = Subsystem<NavWorld>();
    const auto start = world.Locate(from, access);
    if (!start) return from;

    std::array<dtPolyRef, 256> crossed;
    int count = 0;
    float share = 0;
    Vector3 normal;
    const dtStatus status =
        world.Query().raycast(start->polygon, glm::value_ptr(start->point), glm::value_ptr(to), &world.Filter(access),
                              &share, glm::value_ptr(normal), crossed.data(), &count, crossed.size());
    // Detour sets the share to the largest float when the ray gets to its end, so a value above 1
    // means that no edge was met.
    if (dtStatusFailed(status) || share > 1) return std::nullopt;
    const Vector3 stop = Math::Mix(start->point, to, share);
    // Detour casts the ray in the plane, so the mixed height can lie off the ground. The last
    // polygon crossed supplies the right one.
    return count > 0 ? Vector3{stop.x, world.NearestOn(crossed[count - 1], stop).y, stop.z} : stop;
}

}  // namespace NavMesh

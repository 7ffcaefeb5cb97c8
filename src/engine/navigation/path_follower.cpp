/*
 * Leads an agent along the mesh with a Detour path corridor, which holds its position and the
 * polygons up to its target. Place puts the agent on the mesh and plans; SetDestination plans at
 * once or leaves that to the next Place. NextLeg, Shorten, Move and Cross then work on the
 * corridor. Its polygon references belong to one version of the mesh, so once IsCurrent turns
 * false, Place has to come before them.
 */
#include "engine/navigation/path_follower.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"

namespace {

/// A destination may be this far from the mesh.
const Vector3 DestinationReach{10};
constexpr float ShortcutRange = 12;

}  // namespace

PathFollower::PathFollower(NavAccess agentAccess) : world(Subsystem<NavWorld>()), access(agentAccess) {
    corridor.init(NavWorld::LongestRoute);
    // Polygon 0 is no polygon, so IsPlaced is false until Place finds ground.
    corridor.reset(0, glm::value_ptr(Vector3{}));
}

void PathFollower::Place(Vector3 position) {
    // Off the mesh the position is kept with polygon 0, so Position still answers while Plan gives
    // up.
    const NavWorld::Place place = world.Locate(position, access).value_or(NavWorld::Place{0, position});
    corridor.reset(place.polygon, glm::value_ptr(place.point));
    version = world.Version();
    status = NavMeshPathStatus::Invalid;
    Plan();
}

Vector3 PathFollower::Position() const { return glm::make_vec3(corridor.getPos()); }

void PathFollower::SetDestination(std::optional<Vector3> target, bool planLater) {
    // The comparison is with the request as given, since `destination` may have been moved onto
    // the mesh. Asking for the same point again therefore costs no new search.
    if (target == request) return;
    destination = request = target;
    if (planLater) {
        // The world's version is never -1, so IsCurrent turns false and the caller places the
        // agent again, which plans.
        version = -1;
    } else {
        Plan();
    }
}

std::vector<Vector3> PathFollower::Corners() const {
    if (status == NavMeshPathStatus::Invalid || !IsCurrent()) return {};
    const std::span polygons{corridor.getPath(), static_cast<size_t>(corridor.getPathCount())};
    return world.Corners(Position(), glm::make_vec3(corridor.getTarget()), polygons);
}

std::optional<PathFollower::Leg> PathFollower::NextLeg() {
    if (status == NavMeshPathStatus::Invalid) return std::nullopt;
    const Ahead ahead = LookAhead();
    if (ahead.count == 0) return std::nullopt;

    Leg leg{ahead.corners[0]};
    if (ahead.flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) leg.link = ahead.polygons[0];
    // Only when the path's end is among the three corners is the way left known. From (0, 0) over
    // (3, 0) to (3, 4) it is 3 + 4 = 7; otherwise it stays infinite.
    if (ahead.flags[ahead.count - 1] & DT_STRAIGHTPATH_END) {
        leg.remaining = 0;
        for (int i = 0; i < ahead.count; ++i) {
            leg.remaining += glm::length(Math::Flat(ahead.corners[i] - (i ? ahead.corners[i - 1] : Position())));
        }
    }
    return leg;
}

void PathFollower::Shorten() {
    const Ahead ahead = LookAhead();
    if (ahead.count < 2) return;
    corridor.optimizePathVisibility(glm::value_ptr(ahead.corners[1]), ShortcutRange, &world.Query(),
                                    &world.Filter(access));
}

void PathFollower::Move(Vector3 offset) {
    corridor.movePosition(glm::value_ptr(Position() + offset), &world.Query(), &world.Filter(access));
}

std::optional<OffMeshLinkData> PathFollower::Cross(dtPolyRef link) {
    OffMeshLinkData data{.owner = world.LinkOf(link)};
    dtPolyRef passed[2];
    // This fails if the link is not in the corridor. Otherwise the corridor drops everything up to
    // and including the link, and the position becomes its far end.
    const bool isCrossed = corridor.moveOverOffmeshConnection(link, passed, glm::value_ptr(data.startPos),
                                                              glm::value_ptr(data.endPos), &world.Query());
    return isCrossed ? std::optional{data} : std::nullopt;
}

PathFollower::Ahead PathFollower::LookAhead() {
    Ahead ahead;
    ahead.count = corridor.findCorners(glm::value_ptr(ahead.corners[0]), ahead.flags, ahead.polygons, Ahead::Most,
                                       &world.Query(), &world.Filter(access));
    return ahead;
}

void PathFollower::Plan() {
    hasArrived = false;
    const bool wasComplete = std::exchange(status, NavMeshPathStatus::Invalid) == NavMeshPathStatus::Complete;
    if (!request || !IsPlaced()) return;
    auto target = world.Locate(*request, access);
    if (!target) target = world.Locate(*request, access, DestinationReach);
    if (!target) return;
    destination = target->point;

    // A target that moves within the last polygon of a complete route needs no search: the
    // corridor's polygons are kept and only the end changes.
    const NavWorld::Route route =
        wasComplete && target->polygon == corridor.getLastPoly()
            ? NavWorld::Route{NavMeshPathStatus::Complete,
                              {corridor.getPath(), corridor.getPath() + corridor.getPathCount()},
                              target->point}
            : world.FindRoute({corridor.getFirstPoly(), Position()}, *target, access);
    status = route.status;
    // The corridor is left alone here, so the agent keeps its position on the mesh.
    if (route.polygons.empty()) return;
    corridor.setCorridor(glm::value_ptr(route.end), route.polygons.data(), static_cast<int>(route.polygons.size()));
}

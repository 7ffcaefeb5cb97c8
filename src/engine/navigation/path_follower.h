#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_world.h"

/// An agent's place on the mesh and the corridor of polygons from there to its destination.
class PathFollower {
public:
    /// Where to head next.
    struct Leg {
        Vector3 corner;
        dtPolyRef link = 0;  ///< The link that starts at the corner.
        /// The way left to the end of the path, if that is in sight.
        float remaining = std::numeric_limits<float>::infinity();
    };

    explicit PathFollower(NavAccess agentAccess);

    /// False once the mesh has changed, until it is placed again.
    bool IsCurrent() const { return version == world.Version(); }
    bool IsPlaced() const { return corridor.getFirstPoly() != 0; }
    void Place(Vector3 position);
    Vector3 Position() const;

    /// It is placed again before it uses a destination that was given with `planLater`.
    void SetDestination(std::optional<Vector3> target, bool planLater);
    const std::optional<Vector3>& Destination() const { return destination; }
    NavMeshPathStatus Status() const { return status; }
    std::vector<Vector3> Corners() const;

    /// None without a path, and at its end.
    std::optional<Leg> NextLeg();
    /// Straightens a detour that the shapes of the polygons have put in the way just ahead.
    void Shorten();
    /// Slides along the mesh's edges.
    void Move(Vector3 offset);
    /// Goes on from the far end of the link.
    std::optional<OffMeshLinkData> Cross(dtPolyRef link);

    /// It has reached this destination, though it may have been jostled since.
    bool hasArrived = false;

private:
    struct Ahead {
        static constexpr int Most = 3;
        Vector3 corners[Most];
        unsigned char flags[Most];
        dtPolyRef polygons[Most];
        int count;
    };

    Ahead LookAhead();
    void Plan();

    NavWorld& world;
    NavAccess access;
    dtPathCorridor corridor;
    int version = -1;
    std::optional<Vector3> request;
    std::optional<Vector3> destination;  ///< The request, moved onto the mesh where that is possible.
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

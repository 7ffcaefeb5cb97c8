#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

class NavMeshLink;
class PathFollower;

/// A link as one agent crosses it.
struct OffMeshLinkData {
    Vector3 startPos, endPos;
    Ref<NavMeshLink> owner;
};

/// Walks its object over the navigation mesh to a destination. Where there is no mesh it waits for one, keeping its
/// destination. Switched off, it forgets its destination, its velocity and its link, and leaves the object alone.
class NavMeshAgent : public Component {
public:
    static void Describe(Fields<NavMeshAgent>& fields);
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Plans at once, or after the link that is being crossed. Cheap when the destination has hardly changed.
    /// False, with nothing changed, for an agent that is switched off or a point that is not finite.
    bool SetDestination(Vector3 target);
    /// The point of the mesh nearest to what was asked for; its own position when it has none.
    Vector3 Destination() const;
    void ResetPath();
    /// Also drops the path and the link. False when there is no mesh there; the object moves all the same.
    bool Warp(Vector3 position);

    bool IsOnNavMesh() const;
    /// `Invalid` without a destination.
    NavMeshPathStatus PathStatus() const;
    /// From where it stands to the end of its path.
    std::vector<Vector3> Corners() const;
    float RemainingDistance() const;
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = Math::Flat(value); }

    bool IsOnOffMeshLink() const { return link.has_value(); }
    const std::optional<OffMeshLinkData>& CurrentOffMeshLink() const { return link; }
    /// Puts it at the end of its link, from where it walks on. Does nothing when it is on none.
    void CompleteOffMeshLink();

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.4f;  ///< The room it keeps from other agents.
    bool avoidance = true;
    int avoidancePriority = 50;  ///< It gives way to agents whose number is no higher than its own.
    /// When off, it stops at the start of a link and leaves the object to its owner until `CompleteOffMeshLink`.
    bool autoTraverseOffMeshLink = true;
    bool updateRotation = true;
    NavAccess access = NavAccess::Common;  ///< Read when it is switched on.
    bool isStopped = false;                ///< Brakes and waits, keeping its path.

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    /// The follower, caught up with the mesh and with whoever else has moved the object.
    PathFollower& Follower() const;
    void Step(float seconds);
    void Walk(float seconds);
    /// Keeps the pace.
    void TurnToNextLeg();
    void Stand(float seconds);
    void Face(Vector3 direction, float seconds);
    void MoveObject(Vector3 position);

    std::unique_ptr<PathFollower> follower;  ///< While it is on.
    std::optional<OffMeshLinkData> link;
    Vector3 velocity;
    mutable Vector3 knownPosition;  ///< Where the follower last saw the object.
};

#pragma once

#include <functional>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tween.h"

namespace NPBot {

/// Drives a runner's navigation agent: it scales the agent's handling with one speed, and crosses links for it.
class AgentController : public Component {
public:
    /// Takes the runner to the link's end, and then runs `finish`.
    using LinkAction = std::function<void(Vector3 destination, SceneObject& link, Callback finish)>;

    static void Describe(Fields<AgentController>& fields);

    /// Dropped while the agent is off or crosses a link.
    void SetDestination(Vector3 newPosition);
    void StopMove();
    virtual void SetPosition(Vector3 point);
    void Active(bool active);
    bool IsActivated() const { return isActivated; }
    void SetPriority(int priority) { agent->avoidancePriority = priority + 50; }

    void SetSpeed(float value);
    /// For a while of real time. A second one starts that time again.
    void Boost();
    void UpdateAcceleration();
    float Acceleration() const { return agent->speed * baseAcceleration; }

    void OverrideOffMeshLink(LinkAction action) { OffmeshLinkAction = std::move(action); }
    /// The default link action: a turn towards the destination, and an arc.
    void Jump(Vector3 destination, SceneObject& link, Callback finish);
    /// Leaves the runner where it is, and the agent on its link.
    virtual void StopOffmeshLink();
    bool IsDoingOffMeshLink() const { return isDoingOffMeshLink; }
    bool IsJumping() const { return isJumping; }

    NavMeshAgent& Agent() const { return *agent; }
    Vector3 Velocity() const { return agent->Velocity(); }
    float MaxSpeed() const { return agent->speed; }
    float SpeedPercent() const { return glm::length(Velocity()) / MaxSpeed(); }
    bool IsMoving() const { return glm::length(Velocity()) > 0.1f; }
    bool IsReachTarget() const;
    float InteractionRange() const { return agent->stoppingDistance + 3; }
    /// `NavmeshExtension::NoHit` when there is no mesh within 10 m.
    Vector3 GetReachablePosition(Vector3 position) const;
    /// Towards the end of the jump, or else the next corner of the path.
    Quaternion GetTargetLook() const;

    void OnDrawMarkers() override;

    Event<float> OnStartJump;  ///< With the link's bonus force.
    Event<> OnFinishJump;

private:
    static constexpr int calculateInterval = 2;  ///< Frames between two readings of the corners.

    void OnCreate() override;
    void OnUpdate() override;
    void StartOffmeshLink();
    void CompleteOffMeshLink();
    void ChangeAcceleration();
    Routine IEJump(Vector3 destination, float bonusForce, Callback finish);
    Routine IETurn(Quaternion facing);

    float baseAcceleration = 6, baseAngularSpeed = 100;  ///< For each metre a second of speed.
    float maxBoostSpeed = 0, timeBoostSpeed = 0;
    float baseJumpTime = 0.1f;  ///< Seconds a metre.
    float minJumpTime = 0.5f;
    float jumpForce = 1;  ///< The height of the arc.
    float jumpLookSpeed = 10;
    bool changeAccelAfterOffMeshLink = false;
    float accelAfterOffMeshLink = 100;
    float timeChangeAccel = 0;  ///< Real seconds.

    Ref<NavMeshAgent> agent;
    LinkAction OffmeshLinkAction;
    float speed = 0;  ///< Without a boost.
    Vector3 targetDestination, jumpDestination;
    std::vector<Vector3> corner;
    int calculateCount = 0;
    bool isActivated = false, isCheatingAcceleration = false;
    bool isOnOffMeshLink = false, isDoingOffMeshLink = false, isJumping = false;
    RoutineHandle jumpRoutine, turnRoutine;
    Tween jumpTween, boostTween;
};

}  // namespace NPBot

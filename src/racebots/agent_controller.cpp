/*
 * Keeps a navigation agent's speed, acceleration and turning in step, and carries the runner over
 * off-mesh links. `OnUpdate` notices a link and starts `OffmeshLinkAction`, by default a turn
 * followed by a tweened arc; the callback handed to it ends the crossing and lets the agent rotate
 * the runner again. `isDoingOffMeshLink` is set for that whole time, which keeps a second crossing
 * from starting and makes `SetDestination` ignore new targets.
 */
#include "racebots/agent_controller.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "engine/platform/input.h"
#include "engine/render/markers.h"
#include "engine/tween/tweens.h"
#include "framework/core/navmesh_extension.h"
#include "framework/core/transform_extension.h"
#include "racebots/area_parts.h"

using LumoExtension::TransformExtension::GetCharacterLookRotation;

namespace NPBot {

void AgentController::Describe(Fields<AgentController>& fields) {
    fields.Add("baseAcceleration", &AgentController::baseAcceleration).Positive();
    fields.Add("baseAngularSpeed", &AgentController::baseAngularSpeed).Positive();
    fields.Add("maxBoostSpeed", &AgentController::maxBoostSpeed).AtLeast(0);
    fields.Add("timeBoostSpeed", &AgentController::timeBoostSpeed).AtLeast(0);
    fields.Add("baseJumpTime", &AgentController::baseJumpTime).AtLeast(0);
    fields.Add("minJumpTime", &AgentController::minJumpTime).AtLeast(0);
    fields.Add("jumpForce", &AgentController::jumpForce);
    fields.Add("jumpLookSpeed", &AgentController::jumpLookSpeed).Positive();
    fields.Add("changeAccelAfterOffMeshLink", &AgentController::changeAccelAfterOffMeshLink);
    fields.Add("accelAfterOffMeshLink", &AgentController::accelAfterOffMeshLink).Positive();
    fields.Add("timeChangeAccel", &AgentController::timeChangeAccel).AtLeast(0);
    fields.Needs<NavMeshAgent>();
}

void AgentController::OnCreate() {
    agent = Object().Get<NavMeshAgent>();
    speed = agent->speed;
    // Replaces an action set earlier, so `OverrideOffMeshLink` has to come after creation.
    OffmeshLinkAction = std::bind_front(&AgentController::Jump, this);
}

void AgentController::OnUpdate() {
    isOnOffMeshLink = agent->IsOnOffMeshLink();
    if (isOnOffMeshLink && !agent->autoTraverseOffMeshLink && !isDoingOffMeshLink) StartOffmeshLink();
    // The count runs 1, 2, 3 and resets, so the corners are read on every third update.
    if (++calculateCount > calculateInterval) {
        corner = agent->Corners();
        calculateCount = 0;
    }
    if (Input::WasPressed(Key::T)) Boost();
}

void AgentController::SetDestination(Vector3 newPosition) {
    if (!agent->Enabled() || isDoingOffMeshLink) return;
    targetDestination = newPosition;
    agent->SetDestination(newPosition);
}

void AgentController::StopMove() { SetDestination(Object().Position()); }

void AgentController::SetPosition(Vector3 point) {
    agent->Warp(point);
    agent->SetVelocity({});
}

void AgentController::Active(bool active) {
    isActivated = active;
    agent->SetEnabled(active);
}

void AgentController::SetSpeed(float value) {
    agent->speed = speed = value;
    UpdateAcceleration();
}

void AgentController::Boost() {
    // Built on `speed`, not on the agent's current value, so boosts don't add up: with 5 and a
    // bonus of 3, a second boost gives 8 again, not 11.
    agent->speed = speed + maxBoostSpeed;
    UpdateAcceleration();
    boostTween.Kill();
    boostTween = Tweens::DelayedCall(this, timeBoostSpeed, [this] { agent->speed = speed; });
}

void AgentController::UpdateAcceleration() {
    // Leaves the temporary value from `ChangeAcceleration` alone; the delayed call there works out
    // the normal one from the speed of that moment.
    if (!isCheatingAcceleration) agent->acceleration = Acceleration();
    agent->angularSpeed = agent->speed * baseAngularSpeed;
}

void AgentController::ChangeAcceleration() {
    agent->acceleration = accelAfterOffMeshLink;
    isCheatingAcceleration = true;
    Tweens::DelayedCall(this, timeChangeAccel, [this] {
        isCheatingAcceleration = false;
        agent->acceleration = Acceleration();
    });
}

void AgentController::StartOffmeshLink() {
    const OffMeshLinkData link = *agent->CurrentOffMeshLink();
    // Nothing is marked as started yet, so the next update tries again.
    if (!link.owner) return;
    agent->updateRotation = false;
    isDoingOffMeshLink = true;
    OffmeshLinkAction(link.endPos, link.owner->Object(), [this] { CompleteOffMeshLink(); });
}

void AgentController::CompleteOffMeshLink() {
    if (changeAccelAfterOffMeshLink) ChangeAcceleration();
    agent->updateRotation = true;
    isDoingOffMeshLink = false;
    agent->CompleteOffMeshLink();
}

void AgentController::StopOffmeshLink() {
    agent->updateRotation = true;
    // Clearing `isJumping` also ends `IETurn`, whose loop tests it. With `isDoingOffMeshLink`
    // false, an agent that stays on the link can start the crossing anew at the next update.
    isDoingOffMeshLink = isJumping = false;
    jumpRoutine.Stop();
    jumpTween.Kill();
}

void AgentController::Jump(Vector3 destination, SceneObject& link, Callback finish) {
    const auto* extension = link.Get<OffMeshLinkExtension>();
    jumpRoutine = StartRoutine(IEJump(destination, extension ? extension->BonusForce : 0, std::move(finish)));
}

Routine AgentController::IEJump(Vector3 destination, float bonusForce, Callback finish) {
    constexpr float TakeOffAngle = 20;
    jumpDestination = destination;
    // Set before the turn starts, because `IETurn` runs only while this holds.
    isJumping = true;
    const Quaternion facing = GetCharacterLookRotation(Object(), destination);
    turnRoutine.Stop();
    turnRoutine = StartRoutine(IETurn(facing));
    while (Math::Angle(Object().Rotation(), facing) >= TakeOffAngle) co_await Wait::NextFrame();

    const float distance = glm::distance(Object().Position(), destination);
    // The minimum applies before the boost scaling. With the default times, 10 m takes 1 s, and 3
    // m is raised from 0.3 s to 0.5 s; at speed 5 boosted to 8, that 1 s becomes 0.625 s.
    const float duration = std::max(minJumpTime, distance * baseJumpTime) * speed / agent->speed;
    OnStartJump.Raise(bonusForce);
    jumpTween =
        Tweens::Jump(this, Object(), destination, jumpForce + bonusForce, 1, duration).OnComplete([this, finish] {
            // The routine has ended by now, hence the captured copy of `finish`. It runs before
            // the event, so listeners find the link completed.
            finish();
            isJumping = false;
            OnFinishJump.Raise();
        });
}

Routine AgentController::IETurn(Quaternion facing) {
    while (isJumping) {
        // Each frame covers a share of the angle that is left, about a sixth at 60 frames a second
        // and the default 10. The clamp keeps a long frame from turning too far.
        Object().SetRotation(glm::slerp(Object().Rotation(), facing, Math::Clamp01(Time::Delta() * jumpLookSpeed)));
        co_await Wait::NextFrame();
    }
}

bool AgentController::IsReachTarget() const { return glm::distance(Object().Position(), agent->Destination()) < 0.5f; }

Vector3 AgentController::GetReachablePosition(Vector3 position) const {
    return NavMesh::SamplePosition(position, 10, agent->access).value_or(LumoExtension::NavmeshExtension::NoHit);
}

Quaternion AgentController::GetTargetLook() const {
    if (isJumping) return GetCharacterLookRotation(Object(), jumpDestination);
    // The limit is a squared length: a corner within about 0.45 m is too close to give a steady
    // direction, and the runner keeps its rotation.
    const bool hasCornerAhead = corner.size() >= 2 && Math::SqrLength(corner[1] - Object().Position()) > 0.2f;
    return hasCornerAhead ? GetCharacterLookRotation(Object(), corner[1]) : Object().Rotation();
}

void AgentController::OnDrawMarkers() {
    if (corner.size() >= 2) Markers::Sphere(corner[1], 0.5f, {});
}

}  // namespace NPBot

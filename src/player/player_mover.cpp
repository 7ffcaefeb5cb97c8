/*
 * Moves the character controller and finds out what the player stands on, climbs or falls towards.
 * `Check` refreshes the triggers, then the ladder, ground and deadly ground; `UpdateMovement`
 * fades the outside push, applies gravity and moves. Both work on `charVelocity`, whose vertical
 * part also decides what counts as ground. With the controller off, the ground check and the
 * movement do nothing, which leaves the object free to be moved by others.
 */
#include "player/player_mover.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "player/player_triggers.h"

namespace {

/// Probes are this much thinner than the body, so that a wall beside it is missed.
constexpr float ProbeMargin = 0.01f;
// Closer to the ground than this, the fall speed is replaced by `StickVelocity`.
constexpr float StickDistance = 0.3f;
// Below zero on purpose: `CheckGround` accepts ground only while the velocity points down.
constexpr float StickVelocity = -1;
constexpr float DeadlyFallVelocity = -5;

}  // namespace

void PlayerMoveConfigs_VKT::Describe(Fields<PlayerMoveConfigs_VKT>& fields) {
    fields.Add("Gravity", &PlayerMoveConfigs_VKT::Gravity).Required().Positive();
    // At most zero because it is the lower bound of the vertical velocity: at -15 the player falls
    // no faster than 15.
    fields.Add("MinFallVelocity", &PlayerMoveConfigs_VKT::MinFallVelocity).Required().AtMost(0);
    fields.Add("EdgeFallFactor", &PlayerMoveConfigs_VKT::EdgeFallFactor).AtLeast(0);
    fields.Add("NoSlipDistance", &PlayerMoveConfigs_VKT::NoSlipDistance).AtLeast(0);
    fields.Add("EnvReduceSpeed", &PlayerMoveConfigs_VKT::EnvReduceSpeed).AtLeast(0);
    fields.Add("ClimbLadderUpSpeed", &PlayerMoveConfigs_VKT::ClimbLadderUpSpeed).AtLeast(0);
    fields.Add("CastDeadGroundDistance", &PlayerMoveConfigs_VKT::CastDeadGroundDistance).AtLeast(0);
    fields.Add("DeadGroundLayer", &PlayerMoveConfigs_VKT::DeadGroundLayer);
    fields.Add("LadderCast", &PlayerMoveConfigs_VKT::LadderCast).Required();
    fields.Add("GroundCast", &PlayerMoveConfigs_VKT::GroundCast).Required();
    fields.Add("RotationSpeed", &PlayerMoveConfigs_VKT::RotationSpeed);
    fields.Add("JumpForce", &PlayerMoveConfigs_VKT::JumpForce);
    fields.Add("FlySpeed", &PlayerMoveConfigs_VKT::FlySpeed);
    fields.Add("FlyVelocity", &PlayerMoveConfigs_VKT::FlyVelocity);
    fields.Add("FlyVelocityUpdateSpeed", &PlayerMoveConfigs_VKT::FlyVelocityUpdateSpeed);
    fields.Add("FlyReduceSpeed", &PlayerMoveConfigs_VKT::FlyReduceSpeed);
}

void PlayerMover_VKT::Describe(Fields<PlayerMover_VKT>& fields) {
    fields.Add("moveConfigs", &PlayerMover_VKT::moveConfigs).Required();
    fields.Add("controller", &PlayerMover_VKT::controller).Required();
    fields.Add("graphic", &PlayerMover_VKT::graphic).Required();
    fields.Add("triggerManager", &PlayerMover_VKT::triggerManager).Required();
    fields.Add("normalHeight", &PlayerMover_VKT::normalHeight).Positive();
    fields.Add("crouchHeight", &PlayerMover_VKT::crouchHeight).Positive();
}

void PlayerMover_VKT::Check() {
    triggerManager->Check();
    CheckLadder();
    CheckGround();
    CheckDeadGround();
}

void PlayerMover_VKT::CheckLadder() {
    if (DisableSpecialAction) return;
    const CastConfig& probe = moveConfigs->LadderCast;
    // Measured from the centre of the body, so the radius is added to let the probe reach past its
    // surface.
    const float reach = controller->Radius() + probe.Distance;
    isClimbingLadder =
        !IsFlying && CastExtension::RayCast(*graphic, probe.Direction, probe.StartOffset, reach, probe.Layer).IsHit;
    // Set anew at each check, so gravity does not build up on a ladder. With the stick at rest
    // this is 0, and pushing it half way climbs at half speed.
    if (isClimbingLadder) charVelocity.y = moveMagnitude * moveConfigs->ClimbLadderUpSpeed;
}

const CastResultData& PlayerMover_VKT::ProbeBelow(float distance, LayerMask layers, TriggerInteraction triggers) const {
    const float radius = controller->Radius();
    // The sphere starts just above the feet: with a radius of 0.3 its centre is at 0.31 and its
    // own radius 0.29, which leaves 0.02 below it, so it does not begin inside the floor.
    return CastExtension::SphereCast(Object(), moveConfigs->GroundCast.Direction, {0, radius + ProbeMargin, 0},
                                     radius - ProbeMargin, distance, layers, triggers);
}

void PlayerMover_VKT::CheckGround() {
    // Without a probe the player stands on nothing, or what it left would go on feeling it.
    standingGroundCollider = nullptr;
    if (!controller->Enabled()) return;
    if (IsFlying) {
        isJumping = false;
        isGrounded = true;
        minFallVelocity = 0;
        return;
    }

    const CastConfig& probe = moveConfigs->GroundCast;
    const CastResultData ground = ProbeBelow(probe.Distance, probe.Layer, TriggerInteraction::Ignore);
    // The downward test keeps the first moments of a jump, when the floor is still within reach,
    // from counting as a landing.
    const bool grounded = ground.IsHit && Velocity().y < 0;
    standingGroundCollider = ground.Hit.collider;
    if (grounded) {
        isJumping = false;
        // Taken before the stick velocity replaces it, or a landing would be reported at -1
        // whatever the fall.
        minFallVelocity = Velocity().y;
        UpdateEdgeFall(ground.Hit.point);
        if (Object().Position().y - ground.Hit.point.y < StickDistance) charVelocity.y = StickVelocity;
        // Runs after the stick velocity is set, so a listener that makes the player jump is not
        // overruled. `isGrounded` is still false for those listeners.
        if (!isGrounded) EnterGround(ground.Hit);
    } else {
        minFallVelocity = std::min(minFallVelocity, Velocity().y);
    }
    isGrounded = grounded;
}

void PlayerMover_VKT::EnterGround(const RaycastHit& hit) {
    StopMove();
    OnEnterGround.Raise(hit, minFallVelocity);
}

void PlayerMover_VKT::UpdateEdgeFall(Vector3 hitPoint) {
    const Vector3 away = Math::Flat(Object().Position() - hitPoint);
    // Near the middle of the body the contact is firm. Further out, the player is pushed away from
    // it, harder with distance: 0.2 off, with a factor of 10 and 0.02 s, adds 0.04 per check.
    if (glm::length(away + Math::Flat(controller->Center())) <= moveConfigs->NoSlipDistance) return;
    envForce += away * (Time::Delta() * moveConfigs->EdgeFallFactor);
}

void PlayerMover_VKT::CheckDeadGround() {
    // A standing player is held at -1 and so skips the probe; it is meant for real falls.
    if (Velocity().y > DeadlyFallVelocity) return;
    const CastResultData& below =
        ProbeBelow(moveConfigs->CastDeadGroundDistance, moveConfigs->DeadGroundLayer, TriggerInteraction::Collide);
    if (!below.IsHit) return;
    const std::string& tag = below.Hit.collider->Object().Tag();
    if (tag == "Trap" || tag == "DeadGround") OnHitTrapGround.Raise();
}

void PlayerMover_VKT::UpdateEnvForce() {
    envForce = Math::Lerp(envForce, {}, Time::Delta() * moveConfigs->EnvReduceSpeed);
}

void PlayerMover_VKT::UpdateCharacterMovement() {
    if (!controller->Enabled()) return;
    if (!IsFlying)
        charVelocity.y = std::max(charVelocity.y - moveConfigs->Gravity * Time::Delta(), moveConfigs->MinFallVelocity);
    controller->Move(Velocity() * Time::Delta());
}

void PlayerMover_VKT::UpdateMovement() {
    UpdateEnvForce();
    UpdateCharacterMovement();
}

void PlayerMover_VKT::Jump(float force) {
    isJumping = true;
    // A fall is cancelled first, so a jump in the air is as strong as one from the ground: at -8 a
    // force of 10 gives 10, not 2. Upward speed is kept, so 3 becomes 13.
    charVelocity.y = std::max(charVelocity.y, 0.0f) + force;
    UpdateCharacterMovement();
}

void PlayerMover_VKT::UpdateMoveVelocity(Vector3 velocity) {
    charVelocity = {velocity.x, charVelocity.y, velocity.z};
    // Looks at the stick's magnitude, not at the velocity passed in: a zero velocity alone does
    // not clear it.
    isMoving = moveMagnitude > 0.01f;
}

void PlayerMover_VKT::SetCrouch(bool crouch) {
    controller->SetHeight(crouch ? crouchHeight : normalHeight);
    // Half the new height keeps the feet where they were: 1.8 tall is centred at 0.9, and 1.0 at
    // 0.5.
    controller->SetCenter({0, controller->Height() / 2, 0});
}

void PlayerMover_VKT::SetRadius(float radius) { controller->SetRadius(radius); }

void PlayerMover_VKT::SetPosition(Vector3 position, Quaternion rotation) {
    charVelocity = {};
    minFallVelocity = 0;
    // Off during the jump to the new place and on afterwards, even if `Deactive` had switched it
    // off before.
    controller->SetEnabled(false);
    Object().SetPosition(position);
    Object().SetRotation(rotation);
    // Keeps only the yaw, so a tilted point does not leave the player leaning.
    Object().SetLocalEulerAngles({0, Object().LocalEulerAngles().y, 0});
    controller->SetEnabled(true);
}

void PlayerMover_VKT::Deactive() {
    // Cleared so that the first ground found after `Active` counts as a new landing.
    isGrounded = isJumping = false;
    minFallVelocity = 0;
    controller->SetEnabled(false);
    // Pointing down already, so the ground can be recognised at the first check once the
    // controller is back on.
    charVelocity = {0, StickVelocity, 0};
}

void PlayerMover_VKT::Active() { controller->SetEnabled(true); }

bool PlayerMover_VKT::CheckOverlapse(Vector3 point, LayerMask mask) const {
    // Lifts the capsule off the surface under `point`, which would otherwise count as an obstacle.
    // With radius 0.3 and height 1.8 the centres are at 0.4 and 1.4, and the space tested runs
    // from 0.11 to 1.69.
    const float inset = controller->Radius() + 0.1f;
    const Vector3 low = point + Math::Up * inset, high = point + Math::Up * (controller->Height() - inset);
    return !Physics::OverlapCapsule(low, high, controller->Radius() - ProbeMargin, mask).empty();
}

void PlayerMover_VKT::OnDrawMarkers() {
    const float radius = controller->Radius();
    const CastConfig& probe = moveConfigs->GroundCast;
    // Repeats the start and radius of `ProbeBelow`; change them together, or the marker will show
    // a different probe.
    CastExtension::DrawSphere(Object(), radius - ProbeMargin, probe.Direction, {0, radius + ProbeMargin, 0},
                              probe.Distance, Color{});
}

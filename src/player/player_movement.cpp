/*
 * Turns input into movement and reacts to the ground. The stick is read along the camera's yaw and
 * becomes a velocity for the mover, while jumps, flight and crouching pass through the mover and
 * the animator together. Ground objects get their say before the usual landing. `jumpCount` ties
 * the two ends: a jump raises it, a landing clears it.
 */
#include "data/records/player_config.h"
#include "data/records/sound_configs.h"
#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/input.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/list_extension.h"
#include "framework/core/vibrator.h"
#include "player/camera/rotator.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/input/input_manager.h"
#include "player/player.h"
#include "player/player_health.h"
#include "player/player_mover.h"
#include "player/player_triggers.h"
#include "world/flow/boosters.h"

using LumoExtension::Audio::AudioManager;
using LumoExtension::ListExtension::RandomElement;

namespace {

// Drops pitch and roll, so that looking down does not shorten the steps.
Quaternion YawOf(const SceneObject& object) { return Math::Euler(0, object.EulerAngles().y, 0); }

IGroundObject_VKT* GroundOf(const Collider* collider) {
    return collider ? collider->Object().Get<IGroundObject_VKT>() : nullptr;
}

}  // namespace

bool Player_VKT::IsFlying() const { return graphic->HasVehicle() && graphic->CurrentVehicle()->IsFly; }

bool Player_VKT::IsGrounded() const { return mover->IsGrounded() || IsFlying(); }

float Player_VKT::targetMoveSpeed() const {
    // On a ladder the boosts, the vehicle and crouching have no effect on the speed.
    if (mover->IsClimbingLadder()) return config->ClimbLadderSpeed;
    float speed = config->BaseMoveSpeed;
    if (graphic->HasVehicle()) speed += config->VehicleBoostSpeed;
    if (IsSpeedUp) speed += config->BoostSpeedValue;
    // Crouching scales the whole sum: base 5, vehicle 3 and boost 2 make 10, and at 0.5 that is 5.
    return isCrouching ? speed * config->CrouchSpeedPercent : speed;
}

void Player_VKT::OnChangeMovementInput(Vector2 input) {
    if (!isActivated || !IsAlive()) return mover->UpdateMoveVelocity({});

    const Vector3 direction = Math::Flat(YawOf(_mcamera->Object()) * Vector3{input.x, 0, input.y});
    // Must be set before `UpdateMoveVelocity`, which derives `IsMoving` from it.
    mover->moveMagnitude = glm::length(input);
    mover->UpdateMoveVelocity(direction * targetMoveSpeed());
    graphic->SetSpeed(mover->IsMoving() ? 1 : 0);
    if (mover->IsMoving()) {
        OnMove.Raise();
        // Only while moving, since a zero direction has no heading; at rest the last target stays.
        if (isTPS) graphic->SetTargetRotation(Math::LookRotation(direction));
    }
    if (!isTPS) graphic->SetRotation(YawOf(rotator->Object()));
}

// In first person a climb holds the view still; in third person the camera may still turn.
bool Player_VKT::CanTurnCamera() const { return (isTPS || !isClimbing) && !Animator().IsDoingAction(); }

void Player_VKT::UpdateRotateInput(Vector2 delta) {
    if (CanTurnCamera()) rotator->UpdateInput(delta.x, delta.y);
}

void Player_VKT::GetActionInput() {
    if (InputManagerC_VKT::Ins()->IsPressedJump) Jump();

    // Development keys.
    if (Input::WasPressed(Key::G)) IsSpeedUp = !IsSpeedUp;
    if (Input::WasPressed(Key::C)) ToggleCrouch();
    if (Input::IsHeld(Key::H) && Input::WasPressed(Key::Digit1)) health->Recover(1, false);
}

void Player_VKT::UpdateFlyVelocity() {
    if (!IsFlying()) {
        flyVelocity = targetFlyVelocity = 0;
        return;
    }
    const InputManagerC_VKT& input = *InputManagerC_VKT::Ins();
    // Eases towards the target set in the previous call, so a press is felt one call later. When
    // up and down are both held, up wins.
    flyVelocity = Math::Lerp(flyVelocity, targetFlyVelocity, config->FlyVelocityLerpSpeed * Time::Delta());
    targetFlyVelocity = config->BaseFlyVelocity * (input.IsPressingUp ? 1 : input.IsPressingDown ? -1 : 0);
    mover->SetFallVelocity(flyVelocity);
}

void Player_VKT::SetJumpCount(int count) {
    jumpCount = count;
    OnUpdateJumpCount.Raise(count);
}

void Player_VKT::Jump() {
    // Being on the ground is not required: walking off an edge leaves the count at 0, so one jump
    // remains in the air. The controller test refuses jumps during a climb, when the mover is
    // switched off.
    if (IsFlying() || mover->IsClimbingLadder() || jumpCount >= MaxJumpCount() || !mover->Controller().Enabled())
        return;
    // Counted before `OnJump`, so its listeners read the new number.
    SetJumpCount(jumpCount + 1);
    OnJump.Raise();
    mover->Jump(IsHighJumpOn ? config->HighJumpForce : config->JumpForce);
    AudioManager::Ins()->PlaySFX(RandomElement(soundConfigs->jumpSounds));
    Animator().Jump();
}

void Player_VKT::EnterGround(const RaycastHit& hit, float minFallVelocity) {
    if (IsFlying()) return;
    if (IGroundObject_VKT* ground = GroundOf(hit.collider)) {
        ground->OnPlayerLanded(*this);
        // Ground that handles the landing itself ends it here: no `OnLanded`, no sound, and the
        // jump count is not cleared.
        if (ground->IsSkipPlayerLanded(*this)) return;
    }
    OnLanded.Raise(minFallVelocity);
    SetJumpCount(0);

    // Falls are negative, so a lower value is a faster one. With limits of -12 and -6, landing at
    // -13 is hard, at -8 normal, and at -3 plays the sound but no animation.
    const bool hard = minFallVelocity <= config->HardLandingVelocity;
    if (hard) LumoExtension::Vibrator::SoftVibrate();
    AudioManager::Ins()->PlaySFX(RandomElement(hard ? soundConfigs->hardLandingSounds : soundConfigs->landingSounds));
    // A trap may have killed it earlier in this frame, and the dead stay down.
    if (IsAlive() && (hard || minFallVelocity <= config->NormalLandingVelocity)) {
        Animator().Landing(hard ? LandingType::Hard : LandingType::Normal);
    }
}

void Player_VKT::CheckStandingGround() {
    if (IGroundObject_VKT* ground = GroundOf(mover->StandingGroundCollider())) ground->OnPlayerStanding(*this);
}

void Player_VKT::SetCrouch(bool crouch) {
    // On a vehicle both crouching and standing up are refused, so the flag keeps its value until
    // the vehicle is gone.
    if (graphic->HasVehicle() || crouch == isCrouching) return;
    AudioManager::Ins()->PlaySFX(soundConfigs->actionSounds);
    Animator().ChangeVehicle(crouch ? VehicleType::Crouch : VehicleType::Foot);
    isCrouching = crouch;
    mover->SetCrouch(crouch);
}

void Player_VKT::KeepCrouchPose() {
    // Only the pose is set again; the flag and the controller's height still hold from
    // `SetCrouch`.
    if (isCrouching && !graphic->HasVehicle()) Animator().ChangeVehicle(VehicleType::Crouch);
}

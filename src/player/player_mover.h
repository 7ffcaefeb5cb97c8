#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "framework/core/cast_extension.h"

class CharacterController;
class PlayerTriggerManager_VKT;

/// How the player falls and what it probes for. Speeds are in metres a second.
class PlayerMoveConfigs_VKT : public Asset {
public:
    static void Describe(Fields<PlayerMoveConfigs_VKT>& fields);

    float Gravity = 0;
    float MinFallVelocity = 0;     ///< Negative: the fastest fall.
    float EdgeFallFactor = 0;      ///< How hard an edge pushes the player off,
    float NoSlipDistance = 0;      ///< once the contact is this far from the middle.
    float EnvReduceSpeed = 0;      ///< The rate at which pushes die away.
    float ClimbLadderUpSpeed = 0;  ///< At full stick.
    float CastDeadGroundDistance = 0;
    LayerMask DeadGroundLayer;
    CastConfig LadderCast, GroundCast;

    // For authors only.
    float RotationSpeed = 0, JumpForce = 8, FlySpeed = 0, FlyVelocity = 0, FlyVelocityUpdateSpeed = 0,
          FlyReduceSpeed = 0;
};

/// Moves the player's controller by its own velocity, gravity and the environment's pushes, and probes what is below
/// and ahead. The player calls it from its frame step.
class PlayerMover_VKT : public Component {
public:
    static void Describe(Fields<PlayerMover_VKT>& fields);

    CharacterController& Controller() const { return *controller; }
    Vector3 Velocity() const { return charVelocity + envForce; }
    bool IsGrounded() const { return isGrounded; }
    bool IsJumping() const { return isJumping; }
    bool IsClimbingLadder() const { return isClimbingLadder; }
    bool IsMoving() const { return isMoving; }
    /// What the last ground probe found, or none.
    Collider* StandingGroundCollider() const { return standingGroundCollider; }

    /// The triggers, then the ladder, ground and deadly-ground probes.
    void Check();
    void UpdateEnvForce();
    void UpdateCharacterMovement();
    void UpdateMovement();

    /// Adds to a rise, replaces a fall, and moves one step at once.
    void Jump(float force);
    /// Takes x and z, and notes whether `moveMagnitude` counts as moving.
    void UpdateMoveVelocity(Vector3 velocity);
    void StopMove() { charVelocity.x = charVelocity.z = 0; }
    void SetFallVelocity(float velocity) { charVelocity.y = velocity; }
    void ResetFallVelocity() { SetFallVelocity(0); }
    void RemoveGravity() { SetFallVelocity(0); }
    void AddEnvForce(Vector3 value) { envForce += value; }
    void EnterGround(const RaycastHit& hit);

    void SetCrouch(bool crouch);
    void SetRadius(float radius);
    /// Stands it there, upright and at rest.
    void SetPosition(Vector3 position, Quaternion rotation);
    /// Hands the body over to a ledge climb, and takes it back.
    void Deactive();
    void Active();
    /// Whether something in `mask` is in the way of a player standing at `point`.
    bool CheckOverlapse(Vector3 point, LayerMask mask) const;

    void OnDrawMarkers() override;

    // Written by the player in each frame.
    bool IsFlying = false;
    bool DisableSpecialAction = false;  ///< The hands are full: ladders are not looked for.
    float moveMagnitude = 0;            ///< How far the stick is pushed.

    /// With the vertical velocity of the fall, which is negative.
    Event<const RaycastHit&, float> OnEnterGround;
    /// In every frame of a fast fall towards something deadly.
    static inline Event<> OnHitTrapGround;

private:
    void CheckLadder();
    void CheckGround();
    void CheckDeadGround();
    void UpdateEdgeFall(Vector3 hitPoint);
    const CastResultData& ProbeBelow(float distance, LayerMask layers, TriggerInteraction triggers) const;

    Ref<PlayerMoveConfigs_VKT> moveConfigs;
    Ref<CharacterController> controller;
    Ref<SceneObject> graphic;  ///< The ladder probe looks where it faces.
    Ref<PlayerTriggerManager_VKT> triggerManager;
    float normalHeight = 1.8f, crouchHeight = 1;

    Vector3 charVelocity, envForce;
    float minFallVelocity = 0;
    bool isGrounded = true;
    bool isJumping = false;
    bool isClimbingLadder = false;
    bool isMoving = false;
    Ref<Collider> standingGroundCollider;
};

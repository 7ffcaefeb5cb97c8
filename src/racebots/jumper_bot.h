#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "player/character/character_types.h"
#include "racebots/parkour_bot.h"

class CharacterAnimator_VKT;
class CharacterGraphic_VKT;

/// The game's runner: it wears a skin, and takes ledges, ladders and low passages as the player does.
class JumperBot_VKT : public NPBot::ParkourBot {
public:
    static void Describe(Fields<JumperBot_VKT>& fields);

    AnimationState GetState() const;
    /// The first area that starts above it, or 0.
    int GetNearestAreaIndex() const;

    void OnDrawMarkers() override;

private:
    void OnStart() override;
    void OnConnected() override;
    void OnRecycled() override;
    void Calculation() override;
    void OnCompleteTarget() override { isGoingBack = false; }
    void StopOffMeshLink() override;
    std::optional<RaycastHit> CheckGround(float fallSpeed) const override;
    std::optional<RaycastHit> CheckFront() const override;

    void DoOffMeshLink(Vector3 destination, SceneObject& link, Callback finish);
    Routine DoClimb(Vector3 destination, Ref<SceneObject> climbPoint);
    Routine DoLadderClimb(Vector3 destination, Ref<SceneObject> climbPoint);
    Routine Climb(Vector3 climbPoint, Vector3 destination);
    Routine DoCrouch(Vector3 destination);
    Routine IECross(Routine crossing, Callback finish);

    // The tweens of a crossing, which are linear and end with it.
    Tween Tagged(Tween tween) const;
    Tween MoveAt(float speed, Vector3 to);
    Tween LeapTo(Vector3 to);
    void TurnTo(float yaw);
    std::string ClimbTweenID() const;

    CharacterAnimator_VKT& Animator() const;
    Vector3 CastOrigin() const;

    Ref<CharacterGraphic_VKT> graphic;
    float climbJumpTime = 0.4f, climbJumpForce = 0.5f;  ///< Of the jump to where it hangs.
    Vector3 climbStartOffset;                           ///< Where it hangs, from the climb point.
    float timeClimb = 0.35f;
    float climbLadderStartTime = 0;
    float climbLadderSpeed = 2;
    float crouchSpeedPercent = 0.5f;
    float groundCastRadius = 0.4f, frontCheckDistance = 0, groundCheckDistance = 0;
    LayerMask groundLayer;

    bool isDoingOffMeshLink = false;  ///< A crossing of its own, and not the controller's jump.
    bool hasLedge = false;
    RoutineHandle crossRoutine;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "player/character/character_types.h"

class Boss_VKT;
class Camera;
class CharacterAnimator_VKT;
class CharacterGraphic_VKT;
class CharacterModel_VKT;
class CharacterSoundConfig_VKT;
class InteractableObject_VKT;
class InteractableTrigger_VKT;
class Item_VKT;
class PlayerConfig_VKT;
class PlayerHealth_VKT;
class PlayerMover_VKT;
class Rotator_VKT;
class StorageManager_VKT;
struct RaycastHit;

/// The player character. It lives for the whole run, and drives its parts in a fixed order in each frame.
class Player_VKT : public Component {
public:
    static void Describe(Fields<Player_VKT>& fields);

    PlayerMover_VKT& Mover() const { return *mover; }
    PlayerHealth_VKT& Health() const { return *health; }
    CharacterGraphic_VKT& Graphic() const { return *graphic; }
    StorageManager_VKT& Storage() const { return *storage; }

    /// An inactive player obeys no input and stands still, even in the air.
    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool value);

    bool IsAlive() const;
    bool JustTakeDamage() const;
    bool CanTakeDamage() const { return !isUsingShield && !JustTakeDamage() && IsAlive(); }
    bool IsUsingShield() const { return isUsingShield; }
    bool InSmoke() const { return SmokeZoneCount > 0; }
    bool IsFlying() const;
    /// Flying counts.
    bool IsGrounded() const;
    /// Up a ledge; a ladder does not count.
    bool IsClimbing() const { return isClimbing; }
    bool IsCrouching() const { return isCrouching; }
    bool CanAction() const;
    bool HasAction() const;
    bool IsCarryingNormal() const;
    /// Since the last landing.
    int JumpCount() const { return jumpCount; }
    int MaxJumpCount() const { return DoubleJumpOn ? 2 : 1; }

    /// Takes one hit point; with `mustDie` all of them, whatever the shield. `canRevive` chooses the offer that follows
    /// a death.
    void TakeDamage(bool canRevive, const std::string& killSource, bool mustDie);
    /// Back to life where it is; during a world load, control comes back when that ends.
    void Revive();
    /// Alive, at rest and off any platform, for a world load.
    void ResetState();
    void ToggleShield(bool active);

    /// With `refocus` the camera cuts to behind it.
    void SetPosition(const SceneObject& point, bool refocus);
    /// Blends the camera back to it.
    void Refocus();
    /// Off whatever platform it was put under.
    void BackToRootParent();
    void ToggleView(bool isTps);
    /// Puts on the skin in use and the items owned.
    void UpdateData();

    void SetCrouch(bool crouch);
    void ToggleCrouch() { SetCrouch(!isCrouching); }

    /// The action button: uses what is in reach, or else strikes the air.
    void DoAction();
    /// Turns to the target, if any, and plays the action. Does nothing unless it `CanAction`.
    void Action(ActionType type, const SceneObject* target, Callback callback = {}, Callback finish = {});
    /// Takes the item with an action. `finish` runs once it is taken.
    void PickUp(Item_VKT& item, const SceneObject* target, Callback finish);
    /// Takes the item at once.
    void Collect(Item_VKT& item);
    /// Fires whatever weapon it holds.
    void Attack(Boss_VKT& boss);

    void OnDrawMarkers() override;

    // Written by the boosters and the smoke clouds.
    bool DoubleJumpOn = false, IsHighJumpOn = false, IsSpeedUp = false;
    int SmokeZoneCount = 0;

    static inline Event<> OnRevive, OnJump, OnMove, OnDead;
    static inline Event<int> OnUpdateJumpCount;
    /// Not raised by a revive.
    static inline Event<bool> OnUpdateActiveState;
    /// With the vertical velocity of the fall.
    Event<float> OnLanded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine IEWaitForData();
    CharacterAnimator_VKT& Animator() const;
    void OnChangeModel(CharacterModel_VKT& model);
    void UpdateAnimationState();
    void Die(bool canRevive, const std::string& killSource);

    // player_movement.cpp
    float targetMoveSpeed() const;
    bool CanTurnCamera() const;
    void OnChangeMovementInput(Vector2 input);
    void UpdateRotateInput(Vector2 delta);
    void GetActionInput();
    void UpdateFlyVelocity();
    void Jump();
    void SetJumpCount(int count);
    void EnterGround(const RaycastHit& hit, float minFallVelocity);
    void CheckStandingGround();
    /// A new model, and one whose vehicle is taken away, start upright.
    void KeepCrouchPose();

    // player_climb.cpp
    void CheckClimb();
    Vector3 GetStartCheckClimbPos() const;
    Vector3 HandOffset() const;
    std::optional<Vector3> ClimbRaycast(Vector3 start) const;
    void Climb();
    void OnFinishClimbStep1();
    void EndClimb();

    // player_actions.cpp
    bool CheckAction();
    void Throw(InteractableObject_VKT& obj);
    void Take(Item_VKT& item);

    Ref<PlayerConfig_VKT> config;
    Ref<CharacterSoundConfig_VKT> soundConfigs;
    Ref<Camera> _mcamera;  ///< The stick is read along its yaw.
    Ref<CharacterGraphic_VKT> graphic;
    Ref<Rotator_VKT> rotator;
    Ref<PlayerMover_VKT> mover;
    Ref<PlayerHealth_VKT> health;
    Ref<StorageManager_VKT> storage;
    Ref<SceneObject> shield;
    Ref<SceneObject> rootParent;

    Ref<InteractableTrigger_VKT> attacker;
    bool isActivated = false;
    bool isTPS = false;
    bool isCrouching = false;
    bool isUsingShield = false;
    bool isClimbing = false, isClimbingStep1 = false;
    Vector3 climbingPoint;
    Tween climbTween;
    int jumpCount = 0;
    float flyVelocity = 0, targetFlyVelocity = 0;
    double lastTimeTakeDamage = 0;
    Tween deathOffer;
    bool deathClosedHud = false;
};

namespace PlayerExtention {

/// Where the player hangs from a ledge: within `climbStep` of it, and `offset` below it.
Vector3 GetStartClimbPoint(const SceneObject& transform, const SceneObject& graphic, float climbStep, float offset,
                           Vector3 climbingPoint);
/// Up to just below the ledge, then over it, rising faster than it advances.
std::vector<Vector3> GetClimbPath(const SceneObject& transform, Vector3 target);

}  // namespace PlayerExtention

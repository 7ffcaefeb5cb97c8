#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "player/character/character_types.h"

class AnimationEventTrigger;
class Animator;
class AudioClip;

/// The game's face of a character model's animator.
class CharacterAnimator_VKT : public Component {
public:
    static void Describe(Fields<CharacterAnimator_VKT>& fields);

    AnimationState CurrentState() const { return currentState; }
    CarryType CarryingType() const { return carryingType; }
    bool IsDoingAction() const { return isDoingAction; }

    /// From 0 for standing to 1 for running; the pose follows smoothly.
    void SetSpeed(float speed) { targetMoveSpeed = speed; }
    /// Only records the state.
    void SetState(AnimationState state);
    /// Enters the state, even the current one; during an action, when that is over.
    void SwitchState(AnimationState state);
    /// `SwitchState`, unless it is the current one.
    void ChangeState(AnimationState state);
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);

    // These two show only with free hands and outside an action.
    void Landing(LandingType type);
    void Jump();
    /// `onClimbStep` runs when the hands have the ledge.
    void Climb(Callback onClimbStep);
    /// The first two callbacks run at the clip's events, and `finish` when the action's time is over. None runs for an
    /// action that is refused, because another is under way, or cut short, because the model is switched off.
    void Action(ActionType type, Callback onStart = {}, Callback callback = {}, Callback finish = {});

    /// On real time, it goes on while the game is paused.
    void SetUnscale(bool unscale);

private:
    void OnCreate() override;
    void OnEnable() override { isDoingAction = false; }
    void OnUpdate() override;
    Animator& GetAnimator();
    Routine IEAction(float seconds, Callback finish);

    std::vector<float> actionTime{1, 1, 0.7f, 0.7f};  ///< Seconds of each `ActionType`.

    Ref<Animator> animator;
    AnimationState currentState = AnimationState::Locomotion;
    CarryType carryingType = CarryType::Normal;
    bool isDoingAction = false;
    float moveSpeed = 0, targetMoveSpeed = 0;
    Callback OnClimbStep, OnActionTriggered, OnStartActionTriggered;
};

/// Plays one of its sounds at a named event of the clips.
class AnimationSoundPlayer_VKT : public Component {
public:
    static void Describe(Fields<AnimationSoundPlayer_VKT>& fields);

private:
    void OnStart() override;

    Ref<AnimationEventTrigger> trigger;
    std::vector<Ref<AudioClip>> sounds;
    std::string eventName;
};

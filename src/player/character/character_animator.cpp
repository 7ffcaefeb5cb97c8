/*
 * Translates game states, actions and speed into animator parameters and triggers, and hands clip
 * events back as callbacks. The state is recorded at once, but its trigger is held back while
 * isDoingAction is set. When the action's time is over, IEAction enters whatever state is recorded
 * by then. A second component plays a random sound at a named clip event.
 */
#include "player/character/character_animator.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/animation_event_trigger.h"
#include "framework/core/list_extension.h"

namespace {
constexpr float SpeedSmoothing = 5;
}

void CharacterAnimator_VKT::Describe(Fields<CharacterAnimator_VKT>& fields) {
    fields.Add("actionTime", &CharacterAnimator_VKT::actionTime).Positive();
    // Action indexes actionTime by the type without a test of its own, so a shorter list would be
    // read past its end.
    fields.Check("actionTime", "needs a time for each kind of action", [](const CharacterAnimator_VKT& self) {
        return self.actionTime.size() == EnumNames<ActionType>.size();
    });
    fields.Needs<Animator>();
    fields.Needs<AnimationEventTrigger>();
}

void CharacterAnimator_VKT::OnCreate() {
    AnimationEventTrigger& relay = *Object().Get<AnimationEventTrigger>();
    // Registered once: the handlers read the callback members when the event fires, so Climb and
    // Action need only replace those.
    relay.RegisterEvent("Climb", this, [this] { Invoke(OnClimbStep); });
    relay.RegisterEvent("Action", this, [this] { Invoke(OnActionTriggered); });
    relay.RegisterEvent("StartAction", this, [this] { Invoke(OnStartActionTriggered); });
}

Animator& CharacterAnimator_VKT::GetAnimator() {
    // Looked up on first use, so callers need not wait for OnCreate.
    if (!animator) animator = Object().Get<Animator>();
    return *animator;
}

void CharacterAnimator_VKT::OnUpdate() {
    // Closes about a twelfth of the gap each frame at 60 frames a second.
    moveSpeed = Math::Lerp(moveSpeed, targetMoveSpeed, Time::Delta() * SpeedSmoothing);
    GetAnimator().SetFloat("MoveSpeed", moveSpeed);
}

void CharacterAnimator_VKT::SetState(AnimationState state) {
    currentState = state;
    GetAnimator().SetInteger("State", static_cast<int>(state));
}

void CharacterAnimator_VKT::SwitchState(AnimationState state) {
    SetState(state);
    // If Falling is set during an action of 0.7 seconds, the integer changes now and the trigger
    // follows when the action ends.
    if (!isDoingAction) GetAnimator().SetTrigger("ChangeState");
}

void CharacterAnimator_VKT::ChangeState(AnimationState state) {
    if (state != currentState) SwitchState(state);
}

void CharacterAnimator_VKT::ChangeVehicle(VehicleType type) {
    GetAnimator().SetInteger("VehicleType", static_cast<int>(type));
    // Enters the same state again, since ChangeState would do nothing for an unchanged state.
    SwitchState(currentState);
}

void CharacterAnimator_VKT::ChangeCarryType(CarryType type) {
    carryingType = type;
    GetAnimator().SetInteger("CarryType", static_cast<int>(type));
    SwitchState(currentState);
}

void CharacterAnimator_VKT::Landing(LandingType type) {
    // A refused landing does not record Locomotion either, so the caller still has to set the
    // state.
    if (isDoingAction || carryingType != CarryType::Normal) return;
    SetState(AnimationState::Locomotion);
    GetAnimator().SetInteger("LandingType", static_cast<int>(type));
    GetAnimator().SetTrigger("Landing");
}

void CharacterAnimator_VKT::Jump() {
    if (isDoingAction || carryingType != CarryType::Normal) return;
    // Records the state without ChangeState's trigger, because the Jump trigger starts the
    // animation here.
    SetState(AnimationState::Falling);
    GetAnimator().SetTrigger("Jump");
}

void CharacterAnimator_VKT::Climb(Callback onClimbStep) {
    OnClimbStep = std::move(onClimbStep);
    GetAnimator().SetTrigger("Climb");
}

void CharacterAnimator_VKT::Action(ActionType type, Callback onStart, Callback callback, Callback finish) {
    if (isDoingAction) return;
    // Stored before the trigger is set, so that the clip's events find the callbacks of this
    // action.
    OnStartActionTriggered = std::move(onStart);
    OnActionTriggered = std::move(callback);
    GetAnimator().SetInteger("ActionType", static_cast<int>(type));
    GetAnimator().SetTrigger("Action");
    StartRoutine(IEAction(actionTime[static_cast<size_t>(type)], std::move(finish)));
}

Routine CharacterAnimator_VKT::IEAction(float seconds, Callback finish) {
    isDoingAction = true;
    co_await Wait::Seconds(seconds);
    // Has to come before SwitchState, which would otherwise hold back its trigger, and before
    // finish, which may then start another action.
    isDoingAction = false;
    SwitchState(currentState);
    Invoke(finish);
}

void CharacterAnimator_VKT::SetUnscale(bool unscale) { GetAnimator().SetUnscaledTime(unscale); }

void AnimationSoundPlayer_VKT::Describe(Fields<AnimationSoundPlayer_VKT>& fields) {
    fields.Add("trigger", &AnimationSoundPlayer_VKT::trigger).Required();
    fields.Add("sounds", &AnimationSoundPlayer_VKT::sounds).NotEmpty();
    fields.Add("eventName", &AnimationSoundPlayer_VKT::eventName).NotEmpty();
}

void AnimationSoundPlayer_VKT::OnStart() {
    using namespace LumoExtension;
    // A sound is drawn anew at each event, from a list that must not be empty.
    trigger->RegisterEvent(eventName, this,
                           [this] { Audio::AudioManager::Ins()->PlaySFX(ListExtension::RandomElement(sounds)); });
}

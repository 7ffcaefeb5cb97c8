/*
 * Ties together the player's input, movement, camera, body, carried items and health. OnCreate
 * subscribes to the events, OnStart sets the view and waits for the saved data, and OnUpdate then
 * runs the checks, the movement and the animation in that order. Dying closes the HUD and
 * schedules an offer, which Revive and ResetState cancel before they restore health and view. What
 * depends on the body is applied again whenever its model changes.
 */
#include "player/player.h"

#include "data/data_manager.h"
#include "data/records/game_configs.h"
#include "data/records/player_config.h"
#include "data/records/shop_data.h"
#include "data/records/sound_configs.h"
#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/vibrator.h"
#include "framework/gui/gui_controller.h"
#include "player/camera/rotator.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "player/input/control_position_joy_stick.h"
#include "player/input/touch_panel.h"
#include "player/player_health.h"
#include "player/player_mover.h"
#include "screens/hud/play_gui.h"
#include "screens/popups/save_game_gui.h"
#include "services/analytics/analytics_logger.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/storage_manager.h"

using LumoExtension::GUI::GUIController;

namespace {
constexpr float DeathOfferDelay = 2;  ///< Real seconds.
}

void Player_VKT::Describe(Fields<Player_VKT>& fields) {
    fields.Add("config", &Player_VKT::config).Required();
    fields.Add("soundConfigs", &Player_VKT::soundConfigs).Required();
    fields.Add("_mcamera", &Player_VKT::_mcamera).Required();
    fields.Add("graphic", &Player_VKT::graphic).Required();
    fields.Add("rotator", &Player_VKT::rotator).Required();
    fields.Add("mover", &Player_VKT::mover).Required();
    fields.Add("health", &Player_VKT::health).Required();
    fields.Add("storage", &Player_VKT::storage).Required();
    fields.Add("shield", &Player_VKT::shield).Required();
    fields.Add("rootParent", &Player_VKT::rootParent).Required();
    fields.Check("", "needs an action sensor and a character model below it", [](const Player_VKT& self) {
        return self.Object().GetInChildren<InteractableTrigger_VKT>() &&
               self.graphic->Object().GetInChildren<CharacterModel_VKT>();
    });
}

void Player_VKT::OnCreate() {
    attacker = Object().GetInChildren<InteractableTrigger_VKT>();
    // The hand and back anchors belong to the model, so the storage lets go of them with the old
    // one; OnChangeModel brings the new ones.
    graphic->OnDestroyOldModel.Subscribe(this, [this] { storage->ClearSlot(); });
    graphic->OnChangeModel.Subscribe(this, &Player_VKT::OnChangeModel);
    storage->OnChangeHolding.Subscribe(this, [this] { Animator().ChangeCarryType(storage->CarryingType()); });
    ControlPositionJoyStick::OnChangeMoveInput.Subscribe(this, &Player_VKT::OnChangeMovementInput);
    DataManagerC_VKT::OnChangeView.Subscribe(this, &Player_VKT::ToggleView);
    UITouchPanel_VKT::OnChangeInput.Subscribe(this, &Player_VKT::UpdateRotateInput);
    // A null skin leaves the present model in place.
    DataManagerC_VKT::OnChangeUsingSkin.Subscribe(this, [this](const SkinData_VKT* skin) {
        if (skin) graphic->ChangeModel(*skin);
    });
    CharacterGraphic_VKT::OnToggleFly.Subscribe(this, [this](bool) { KeepCrouchPose(); });
    mover->OnEnterGround.Subscribe(this, &Player_VKT::EnterGround);
}

void Player_VKT::OnStart() {
    // Also makes the body visible, because ToggleShield passes the graphic the opposite of the
    // shield.
    ToggleShield(false);
    ToggleView(DataManagerC_VKT::Ins()->IsTPS());
    StartRoutine(IEWaitForData());
}

Routine Player_VKT::IEWaitForData() {
    // The skin in use and the storage are read only once the data is loaded.
    co_await Wait::Until([] { return DataManagerC_VKT::Ins()->IsLoaded(); });
    UpdateData();
}

void Player_VKT::UpdateData() {
    // The cast gives null when nothing is in use or the entry is no skin, and the model then stays
    // as it is.
    if (const auto* skin = dynamic_cast<SkinData_VKT*>(DataManagerC_VKT::Ins()->ShopSkins->Using()))
        graphic->ChangeModel(*skin);
    storage->Init();
}

void Player_VKT::OnChangeModel(CharacterModel_VKT& model) {
    storage->SetNewSlot(model.HandSlot, model.BackPackSlot);
    model.Animator().ChangeCarryType(storage->CarryingType());
    // The clip that would have ended the climb, and the pose, went with the old model.
    EndClimb();
    KeepCrouchPose();
    // A body fresh from the pool starts in Locomotion, so a skin changed after death needs the
    // pose set again.
    if (!IsAlive()) model.Animator().SwitchState(AnimationState::Dead);
}

// The animator goes with the model, so fetch it anew instead of keeping the reference across a
// change of skin.
CharacterAnimator_VKT& Player_VKT::Animator() const { return graphic->Model()->Animator(); }

void Player_VKT::OnUpdate() {
    // The camera and the flags come before the early returns, so they stay current while the
    // player climbs, is inactive or performs an action.
    rotator->UpdateClimbState(mover->IsClimbingLadder(), isClimbing, isClimbingStep1);
    if (CanTurnCamera()) rotator->UpdateRotation();
    mover->DisableSpecialAction = !IsCarryingNormal();
    mover->IsFlying = IsFlying();
    graphic->Model()->ActiveVehicle(true);

    if (isClimbing) return;
    if (!isActivated) {
        // The mover is skipped while inactive, so the speed is cleared here, or the body could go
        // on walking on the spot.
        graphic->SetSpeed(0);
        if (IsAlive()) Animator().ChangeState(AnimationState::Locomotion);
        return;
    }
    if (Animator().IsDoingAction()) return;

    // A dead player skips input and checks but still reaches the mover below.
    if (IsAlive()) {
        CheckAction();
        CheckClimb();
        UpdateFlyVelocity();
        GetActionInput();
        mover->Check();
        if (!mover->IsGrounded()) SetCrouch(false);
        CheckStandingGround();
    }
    if (isTPS) graphic->UpdateRotation();
    mover->UpdateMovement();
    // Comes last, so the pose reflects where this frame's movement left the player.
    UpdateAnimationState();
}

void Player_VKT::UpdateAnimationState() {
    if (!CanAction() || !IsAlive()) return;
    using enum AnimationState;
    // A jump counts as falling even while the ground is still reported.
    const bool falling = !IsGrounded() || mover->IsJumping();
    // The ladder goes first, since a player on it may also be off the ground.
    Animator().ChangeState(mover->IsClimbingLadder() ? ClimbLadder : falling ? Falling : Locomotion);
}

void Player_VKT::SetIsActivated(bool value) {
    isActivated = value;
    OnUpdateActiveState.Raise(value);
}

void Player_VKT::SetPosition(const SceneObject& point, bool refocus) {
    // A climb belongs to the old place, so it ends before the player is moved.
    EndClimb();
    if (refocus) rotator->Refocus(false);
    mover->SetPosition(point.Position(), point.Rotation());
    graphic->SetRotation(point.Rotation());
}

void Player_VKT::Refocus() { rotator->Refocus(true); }

void Player_VKT::BackToRootParent() { Object().SetParent(rootParent); }

void Player_VKT::ToggleView(bool isTps) {
    isTPS = isTps;
    const ViewConfigs& view = GameplayManager_VKT::Ins()->GetViewConfig(isTps);
    graphic->ToggleView(isTps);
    graphic->Object().SetLocalPosition(view.GraphicLocalPosition);
    mover->SetRadius(view.PlayerRadius);
    rotator->ToggleView(isTps);

    VirtualCameraController_VKT& camera = *VirtualCameraController_VKT::Ins();
    camera.ToggleCollider(isTps);
    // The distance is reset only when the camera follows the player's own target, so a shot of
    // something else is left alone.
    if (camera.IsFollowing(rotator->CFT())) camera.ResetBaseViewDistance();
}

bool Player_VKT::IsAlive() const { return health->IsAlive(); }

// With an interval of 1, damage taken at 10 seconds counts as recent until just before 11.
bool Player_VKT::JustTakeDamage() const { return Time::Now() < lastTimeTakeDamage + config->DamageInterval; }

void Player_VKT::ToggleShield(bool active) {
    isUsingShield = active;
    graphic->SetVisible(!active);
    shield->SetActive(active);
}

void Player_VKT::TakeDamage(bool canRevive, const std::string& killSource, bool mustDie) {
    // A forced death skips the tests of CanTakeDamage but still needs a living player, so nobody
    // dies twice.
    if (mustDie ? !IsAlive() : !CanTakeDamage()) return;
    mustDie ? health->SetPoint(0) : health->TakeDamage();
    lastTimeTakeDamage = Time::Now();
    // A hit that leaves some health ends here, with its time already noted.
    if (IsAlive()) return;

    LumoExtension::Vibrator::MediumVibrate();
    LumoExtension::Audio::AudioManager::Ins()->PlaySFX(graphic->Model()->DieSound);
    Die(canRevive, killSource);
}

void Player_VKT::Die(bool canRevive, const std::string& killSource) {
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent(
        "player_die", {{"die_by", killSource}, CheckPointManagerC_VKT::CurrentRoomParameter()});
    EndClimb();
    Animator().SwitchState(AnimationState::Dead);
    // Death is shown in third person whatever the saved setting; Revive and ResetState return to
    // that setting.
    ToggleView(true);
    mover->StopMove();
    GUIController::Ins()->Close<PlayGUIC_VKT>();
    // Tells ResetState that the HUD is closed because of a death.
    deathClosedHud = true;
    deathOffer.Kill();
    // The flag is captured by value because the call runs after this method has returned.
    deathOffer = Tweens::DelayedCall(this, DeathOfferDelay, [canRevive] {
        if (canRevive) {
            GUIController::Ins()->Open<ReviveGUI_VKT>();
        } else {
            GUIController::Ins()->Open<SkipGUI_VKT>();
        }
    });
    OnDead.Raise();
}

void Player_VKT::Revive() {
    // A player revived during loading stays inactive.
    isActivated = !WorldLoaderC_VKT::Ins()->IsLoading();
    // Otherwise an offer still waiting could open over a player who is alive again.
    deathOffer.Kill();
    // The HUD is opened below in any case, so a later ResetState must not open it again.
    deathClosedHud = false;
    health->Revive();
    Animator().ChangeState(AnimationState::Locomotion);  // at once, or a climb begun in the next frame would not play
    GUIController::Ins()->Open<PlayGUIC_VKT>();
    BackToRootParent();
    mover->ResetFallVelocity();
    rotator->Refocus(false);
    ToggleView(DataManagerC_VKT::Ins()->IsTPS());
    OnRevive.Raise();
}

// Unlike Revive, this leaves isActivated and the animation state alone and does not raise
// OnRevive.
void Player_VKT::ResetState() {
    EndClimb();
    deathOffer.Kill();
    health->Revive();
    // Reads and clears the mark in one step, so resetting a player who had not died leaves the HUD
    // as it was.
    if (std::exchange(deathClosedHud, false)) GUIController::Ins()->Open<PlayGUIC_VKT>();
    BackToRootParent();
    mover->ResetFallVelocity();
    ToggleView(DataManagerC_VKT::Ins()->IsTPS());
}

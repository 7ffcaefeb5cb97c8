/*
 * Connects the play screen's buttons and blockers to the game. Clicks go out to popups, the player
 * or the managers, while static events come back in to switch groups and blockers. `OnStart` first
 * sets a known state and then subscribes, so the screen is right even if no event follows. Two
 * separate helpers complete the HUD: a looping hand that shows how to move until the stick is
 * used, and a fader that hides the HUD under popups.
 */
#include "screens/hud/play_gui.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_element.h"
#include "framework/gui/gui_controller.h"
#include "player/character/character_graphic.h"
#include "player/input/control_position_joy_stick.h"
#include "player/input/touch_panel.h"
#include "player/player.h"
#include "player/player_health.h"
#include "screens/popups/advert_gates.h"
#include "screens/settings/setting_gui.h"
#include "screens/shop/skin_gui.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::GUI::GUIController;

namespace {

constexpr int HeartsPerAdvert = 2;
// The stick counts as moved above this on either axis: 0.005 is ignored, while -0.02 counts, as
// the sign is dropped.
constexpr float StickAtRest = 0.01f;

// Looked up on each call and not kept, so the handlers act on whichever player the manager has at
// that moment.
Player_VKT& Player() { return GameplayManager_VKT::Ins()->GetPlayer(); }

}  // namespace

void PlayGUIC_VKT::Describe(Fields<PlayGUIC_VKT>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("pauseButton", &PlayGUIC_VKT::pauseButton).Required();
    fields.Add("shopButton", &PlayGUIC_VKT::shopButton).Required();
    fields.Add("flyGroup", &PlayGUIC_VKT::flyGroup).Required();
    fields.Add("normalGroup", &PlayGUIC_VKT::normalGroup).Required();
    fields.Add("cameraTutorial", &PlayGUIC_VKT::cameraTutorial).Required();
    fields.Add("deadBlocker", &PlayGUIC_VKT::deadBlocker).Required();
    fields.Add("activeBlocker", &PlayGUIC_VKT::activeBlocker).Required();
    fields.Operation("OnClickHome", &PlayGUIC_VKT::OnClickHome);
    fields.Operation("OnClickHealth", &PlayGUIC_VKT::OnClickHealth);
    fields.Operation("ToggleView", &PlayGUIC_VKT::ToggleView);
    fields.Operation("ClickCrouch", &PlayGUIC_VKT::ClickCrouch);
    fields.Operation("ClickAttack", &PlayGUIC_VKT::ClickAttack);
    fields.Operation("OnUseSmoke", &PlayGUIC_VKT::OnUseSmoke);
    fields.Operation("UpdateActiveState", &PlayGUIC_VKT::UpdateActiveState);
}

void PlayGUIC_VKT::OnStart() {
    pauseButton->OnClick.Subscribe(this, &PlayGUIC_VKT::OnClickPauseButton);
    shopButton->OnClick.Subscribe(this, &PlayGUIC_VKT::OnClickShopButton);
    // The groups may have been authored in any state, so the normal controls are chosen until an
    // event reports flying.
    ToggleFly(false);
    deadBlocker->SetActive(false);
    // Reads the present state, because a player who became active before this point will not
    // announce it again for this screen.
    UpdateActiveState(Player().IsActivated());
    CharacterGraphic_VKT::OnToggleFly.Subscribe(this, &PlayGUIC_VKT::ToggleFly);
    UITouchPanel_VKT::OnChangeInput.Subscribe(this, &PlayGUIC_VKT::OnUseRotate);
    PlayerHealth_VKT::OnUpdateHealth.Subscribe(this, &PlayGUIC_VKT::OnChangeHealth);
    // Or a HUD that starts during a world load would stay blocked for the whole run.
    Player_VKT::OnUpdateActiveState.Subscribe(this, [this](bool isActivated) {
        // A false is dropped, so this event can lift the blocker but not put it back. Only a
        // direct call of `UpdateActiveState` can do that.
        if (isActivated) UpdateActiveState(true);
    });
}

void PlayGUIC_VKT::OnClickPauseButton() { GUIController::Ins()->Open<SettingGUI_VKT>(); }

void PlayGUIC_VKT::OnClickShopButton() { GUIController::Ins()->Open<SkinGUI_VKT>(); }

void PlayGUIC_VKT::OnClickHealth() {
    // The hearts are given in the callback, not on the click. The player is looked up there too,
    // so the reward goes to the one present when it is granted.
    AdvertGates::Reward(this, "click_add_heart", [] { Player().Health().Recover(HeartsPerAdvert, true); });
}

void PlayGUIC_VKT::ToggleView() { DataManagerC_VKT::Ins()->ToggleView(); }

void PlayGUIC_VKT::ClickCrouch() { Player().ToggleCrouch(); }

void PlayGUIC_VKT::ClickAttack() { Player().DoAction(); }

void PlayGUIC_VKT::OnUseSmoke() { GameplayManager_VKT::Ins()->SpawnSmoke(); }

void PlayGUIC_VKT::ToggleFly(bool isFly) {
    // Exactly one of the two groups is on at any time, so the controls for flying and walking
    // never overlap.
    flyGroup->SetActive(isFly);
    normalGroup->SetActive(!isFly);
}

void PlayGUIC_VKT::UpdateActiveState(bool isActivated) { activeBlocker->SetActive(!isActivated); }

void PlayGUIC_VKT::OnUseRotate() {
    // `exchange` returns the old flag and sets it in one step. The first turn of the camera gets
    // false and hides the tutorial; later ones get true and do nothing, however often the input
    // changes.
    if (!std::exchange(isUseRotateCameraTemp, true)) cameraTutorial->SetActive(false);
}

// The blocker follows every health report, so a recovery from 0 to 2 takes it away again.
void PlayGUIC_VKT::OnChangeHealth(int health) { deadBlocker->SetActive(health <= 0); }

void MovingTutorial_VKT::Describe(Fields<MovingTutorial_VKT>& fields) {
    fields.Add("time", &MovingTutorial_VKT::time).Positive();
    fields.Add("hand", &MovingTutorial_VKT::hand).Required();
    fields.Add("paths", &MovingTutorial_VKT::paths).NotEmpty();
}

void MovingTutorial_VKT::OnStart() {
    std::vector<Vector3> points;
    // Positions are read once, in local space. The hand has to share a parent frame with the
    // points for the path to match them, and points moved later are not followed.
    for (const Ref<SceneObject>& point : paths) points.push_back(point->LocalPosition());
    // `front` needs at least one point, which is why `paths` is declared as not empty.
    hand->SetLocalPosition(points.front());
    // With -1 the loop has no end of its own; the hand circles until the object is hidden.
    Tweens::LocalPath(this, *hand, points, time).SetEase(Ease::Linear).SetLoops(-1);
    ControlPositionJoyStick::OnChangeMoveInput.Subscribe(this, &MovingTutorial_VKT::OnChangeMovementInput);
}

void MovingTutorial_VKT::OnChangeMovementInput(Vector2 input) {
    // The first real movement hides the tutorial, and nothing in this class shows it again.
    if (std::abs(input.x) > StickAtRest || std::abs(input.y) > StickAtRest) Object().SetActive(false);
}

void HudOverlay_VKT::Describe(Fields<HudOverlay_VKT>& fields) {
    fields.Add("group", &HudOverlay_VKT::group).Required();
    fields.Add("timeShow", &HudOverlay_VKT::timeShow).Positive();
}

void HudOverlay_VKT::OnUpdate() {
    const bool underPopup = LumoExtension::GUI::BasePopupGUI::HasOpeningPopup();
    // A popup hides the group at once, and after it closes the group fades in from 0. With a
    // `timeShow` of 0.5 and a frame of 0.02 seconds, alpha grows by 0.04 a frame and is full after
    // 25 frames. Real time keeps the fade independent of the game's clock, and `timeShow` must be
    // positive because it divides.
    group->SetAlpha(underPopup ? 0 : group->Alpha() + Time::RealDelta() / timeShow);
}

/*
 * Runs a timed offer to go on for an advert, its revive and skip forms, and the lose popup. Open
 * starts the countdown. Accepting, refusing or a world load stops it and gives finishCallback its
 * single answer. Derived classes supply the advert's placement and what happens on acceptance. The
 * lose popup follows a refusal if showRipGUI is set, and respawns the player.
 */
#include "screens/popups/save_game_gui.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/gui/gui_controller.h"
#include "screens/popups/advert_gates.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

using namespace LumoExtension;

void SaveGameGUI_VKT::Describe(Fields<SaveGameGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("acceptButton", &SaveGameGUI_VKT::acceptButton).Required();
    fields.Add("noThanksButton", &SaveGameGUI_VKT::noThanksButton).Required();
    fields.Add("progressImage", &SaveGameGUI_VKT::progressImage).Required();
    fields.Add("timeWait", &SaveGameGUI_VKT::timeWait).AtLeast(0);
    fields.Add("showRipGUI", &SaveGameGUI_VKT::showRipGUI);
}

void SaveGameGUI_VKT::SetUp() {
    BasePauseGUI::SetUp();
    acceptButton->OnClick.Subscribe(this, &SaveGameGUI_VKT::OnClickAccept);
    noThanksButton->OnClick.Subscribe(this, &SaveGameGUI_VKT::Refuse);
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(this, &SaveGameGUI_VKT::Withdraw);
}

void SaveGameGUI_VKT::Open() {
    BasePauseGUI::Open();
    // The bar may have been left partly empty by an earlier opening, so it is refilled and the old
    // countdown stopped before a new one starts.
    progressImage->SetFillAmount(1);
    progressTween.Kill();
    progressTween = Tweens::Fill(this, *progressImage, 0, timeWait).SetEase(Ease::Linear).SetUnscaled();
    // Running out takes the same path as the refuse button. With timeWait at 5, that is after five
    // real seconds.
    progressTween.OnComplete([this] { Refuse(); });
}

void SaveGameGUI_VKT::OnClickAccept() {
    // The countdown stops before the advert, or it could refuse the offer while the advert plays.
    // If no reward is earned, the popup stays open without a countdown and the refuse button still
    // works.
    progressTween.Kill();
    AdvertGates::Reward(this, AdsPlacement(), [this] {
        // Emptying the member first ensures that no later refusal or withdrawal can answer again.
        // The listener hears the answer before Accept changes the game.
        Invoke(std::exchange(finishCallback, {}), true);
        Accept();
    });
}

void SaveGameGUI_VKT::Refuse() {
    progressTween.Kill();
    // The listener learns of the refusal at once, but the popup stays until the interstitial gate
    // lets it through.
    Invoke(std::exchange(finishCallback, {}), false);
    AdvertGates::Inter(this, "close_get_" + AdsPlacement(), [this] {
        Close();
        if (showRipGUI) GUI::GUIController::Ins()->Open<RipGUI_VKT>();
    });
}

void SaveGameGUI_VKT::Withdraw() {
    // The event also arrives while the popup is not up, and then there is nothing to withdraw.
    if (!IsPaused()) return;
    progressTween.Kill();
    Invoke(std::exchange(finishCallback, {}), false);
    // A withdrawal closes directly, with no interstitial and no lose popup, because the world is
    // already being replaced.
    Close();
}

void ReviveGUI_VKT::Describe(Fields<ReviveGUI_VKT>& fields) {
    fields.Inherit<SaveGameGUI_VKT>();
    fields.Add("shieldBooster", &ReviveGUI_VKT::shieldBooster).Required();
}

void ReviveGUI_VKT::Accept() {
    Close();
    GameplayManager_VKT::Ins()->Revive();
    // The shield comes after Revive, so it is used on a player who is already back.
    BoosterManagerC_VKT::Ins()->UseBooster(*shieldBooster, "revive_popup");
}

// In a room with the ID "12" this gives "revive_12", and a refusal then reports
// "close_get_revive_12".
std::string ReviveGUI_VKT::AdsPlacement() const { return "revive_" + GameplayManager_VKT::Ins()->CurrentRoomID(); }

void SkipGUI_VKT::Accept() {
    Close();
    GameplayManager_VKT::Ins()->Skip();
}

std::string SkipGUI_VKT::AdsPlacement() const { return "skip_level_" + GameplayManager_VKT::Ins()->CurrentRoomID(); }

void RipGUI_VKT::Describe(Fields<RipGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("replayButton", &RipGUI_VKT::replayButton).Required();
    fields.Add("loseSound", &RipGUI_VKT::loseSound);
}

void RipGUI_VKT::SetUp() {
    BasePauseGUI::SetUp();
    replayButton->OnClick.Subscribe(this, &RipGUI_VKT::Replay);
    // A world load makes this popup obsolete as well, so it closes without an advert or a respawn.
    WorldLoaderC_VKT::OnLoadWorldStart.Subscribe(this, [this] {
        if (IsPaused()) Close();
    });
}

void RipGUI_VKT::OnOpened() {
    BasePauseGUI::OnOpened();
    Audio::AudioManager::Ins()->PlaySFX(loseSound);
}

void RipGUI_VKT::Replay() {
    // Closing and respawning both wait for the gate, so the room does not start again behind an
    // interstitial.
    AdvertGates::Inter(this, "replay_level_" + GameplayManager_VKT::Ins()->CurrentRoomID(), [this] {
        Close();
        GameplayManager_VKT::Ins()->Respawn();
    });
}

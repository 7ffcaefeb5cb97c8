/*
 * Runs boosters for their time and decides when the game may offer one. Offers go through
 * ShowOffer, which marks one as open and, on closing, notes the time and tells whoever waits.
 * Hazards, falls and movement each come in by their own check, and these share the open mark.
 * Events for a new room, new worlds and damage reset the limits.
 */
#include "world/flow/booster_manager.h"

#include "data/data_manager.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "framework/core/list_extension.h"
#include "framework/gui/gui_controller.h"
#include "player/player.h"
#include "player/player_health.h"
#include "player/player_mover.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/save_game_gui.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/remoteconfig/remote_datas.h"
#include "world/flow/boosters.h"
#include "world/flow/check_point.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

using API::Ads::AdManager;
using LumoExtension::GUI::GUIController;
using LumoExtension::ListExtension::RandomElement;

namespace {
Player_VKT& ThePlayer() { return GameplayManager_VKT::Ins()->GetPlayer(); }
}  // namespace

void BoosterManagerC_VKT::Describe(Fields<BoosterManagerC_VKT>& fields) {
    fields.Add("availableBooster", &BoosterManagerC_VKT::availableBooster);
    fields.Add("flyBooster", &BoosterManagerC_VKT::flyBooster).Required();
    fields.Add("shieldBooster", &BoosterManagerC_VKT::shieldBooster).Required();
    fields.Add("fallHelpCaller", &BoosterManagerC_VKT::fallHelpCaller);
    fields.Add("timeDelayShowPopup", &BoosterManagerC_VKT::timeDelayShowPopup).AtLeast(0);
}

void BoosterManagerC_VKT::OnStart() {
    CheckPoint_VKT::OnReachRoom.Subscribe(this,
                                          [this](RoomData_VKT&) { isAlreadyShowShield = isAlreadyShowSkip = false; });
    fallHelpCaller.SetTimeDelay(AppRemoteDatas_VKT::Ins()->TimeDelayShowFlyVehicle);
    // Starts the count afresh, so that areas of the worlds before cannot leave it raised.
    WorldLoaderC_VKT::OnLoadedNewWorlds.Subscribe(this, [this] { BlockCount = 0; });
    PlayerMover_VKT::OnHitTrapGround.Subscribe(this, &BoosterManagerC_VKT::FallHelp);
    PlayerHealth_VKT::OnTakeDamage.Subscribe(this, [this](int) { isAlreadyShowShield = false; });
}

void BoosterManagerC_VKT::OnUpdate() {
    if (Input::WasPressed(Key::K)) ShowSkipGUI();  // a development key
}

void BoosterManagerC_VKT::UseBooster(Booster_VKT& booster, const std::string& placement) {
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("use_booster", {{"id", booster.ID},
                                                                    {"placement", placement},
                                                                    CheckPointManagerC_VKT::CurrentRoomParameter(),
                                                                    DataManagerC_VKT::Ins()->ViewParam()});
    StartRoutine(IEUseBooster(&booster));
}

// Marks the booster as running, applies it, and undoes both after TimeUse. The IDs form a set, not
// a count: with a TimeUse of 10 and uses at 0 and 5, the first removes the boost at 10, and the
// second's end at 15 finds no ID left to erase.
Routine BoosterManagerC_VKT::IEUseBooster(Ref<Booster_VKT> booster) {
    usingBoosterIDs.insert(booster->ID);
    booster->Boost(ThePlayer());
    OnUpdateBoosterState.Raise(*booster, true);
    co_await Wait::Seconds(booster->TimeUse);
    OnUpdateBoosterState.Raise(*booster, false);
    booster->RemoveBoost(ThePlayer());
    usingBoosterIDs.erase(booster->ID);
}

bool BoosterManagerC_VKT::IsBoosting(const Booster_VKT& booster) const { return usingBoosterIDs.contains(booster.ID); }

void BoosterManagerC_VKT::ShowOffer(const BaseData& gift, int price, bool isShield, Callback success, Callback finish) {
    auto* offer = GUIController::Ins()->Open<GiftGUI_VKT>();
    // If the window does not open, finish still runs, so a hazard waiting for its answer can go
    // on. Nothing is marked as open.
    if (!offer) return Invoke(finish);
    isShowingAds = true;
    offer->SetUp(gift.ID, gift.Name, gift.Description, price, gift.Avatar, false, std::move(success), isShield);
    offer->OnClose(WhileAlive(this, [this, finish] {
        isShowingAds = false;
        // The pause before the next shield offer counts from the close, not from the opening, so
        // time spent reading does not use it up.
        lastTimeShowPopup = Time::Now();
        Invoke(finish);
    }));
}

void BoosterManagerC_VKT::ShowGetBooster(Booster_VKT& booster, bool isShield, Callback finish) {
    ShowOffer(booster, booster.Price, isShield, WhileAlive(this, [this, &booster] { UseBooster(booster, "popup"); }),
              std::move(finish));
}

void BoosterManagerC_VKT::ShowGetVehicle(VehicleData_VKT& vehicle, Callback success) {
    // The grant runs after this method has returned, so it carries its own copy of success. The
    // vehicle is held by reference and must outlive the offer.
    const Callback grant = [&vehicle, success] {
        GameplayManager_VKT::Ins()->UseVehicle(vehicle, "popup");
        Invoke(success);
    };
    ShowOffer(vehicle, vehicle.Price, false, grant, {});
}

// With a delay of 30 and an offer closed at 100, this turns true just after 130. As the last time
// starts at 0, the first 30 seconds of the game clock are held back too.
bool BoosterManagerC_VKT::CanShowPopup() const { return Time::Now() > lastTimeShowPopup + timeDelayShowPopup; }

bool BoosterManagerC_VKT::CheckShowShield(std::function<void(bool)> finish) {
    if (isShowingAds || !ThePlayer().IsAlive()) return false;
    if (CanShowShield()) {
        isAlreadyShowShield = true;
        // Finish hears true when the offer closes, taken or not: it tells of the offer, not of a
        // shield gained.
        ShowGetBooster(*shieldBooster, true, [finish] { Invoke(finish, true); });
    } else {
        Log::Info("Cant show shield");
        // Here finish runs before this method returns, so a caller's callback is over by the time
        // it sees the true below.
        Invoke(finish, false);
    }
    return true;
}

// Lengthens the wait while an offer is out and restores it on closing. With a base of 20 and an
// increase of 10, the delay is 30 while the offer is open, then 20 again, whether or not the
// player took it.
void BoosterManagerC_VKT::FallHelp() {
    if (AppRemoteDatas_VKT::Ins()->CheatReview || isShowingAds || !fallHelpCaller.Call()) return;
    ++timeShowFly;
    RearmFallHelp();
    ShowGetBooster(*flyBooster, false, [this] {
        timeShowFly = 0;
        RearmFallHelp();
    });
}

void BoosterManagerC_VKT::RearmFallHelp() {
    const AppRemoteDatas_VKT& remote = *AppRemoteDatas_VKT::Ins();
    fallHelpCaller.SetTimeDelay(remote.TimeDelayShowFlyVehicle + remote.TimeDelayShowFlyVehicleIncrease * timeShowFly);
    fallHelpCaller.ResetNextTime();
}

void BoosterManagerC_VKT::ShowSkipGUI() {
    if (std::exchange(isAlreadyShowSkip, true)) return;
    if (auto* skip = GUIController::Ins()->Open<SkipGUI_VKT>()) {
        // Closing the skip window also puts off the next shield offer, through the time that
        // CanShowPopup reads.
        skip->SetFinish(WhileAlive(this, [this](bool) { lastTimeShowPopup = Time::Now(); }));
    }
}

Booster_VKT* BoosterManagerC_VKT::GetUnuseBooster() const { return RandomElement(availableBooster); }

bool BoosterManagerC_VKT::CanShowBooster() const {
    // All of these must hold at once. The ad manager must have an interstitial ready while the
    // gameplay manager does not yet want to show one.
    return AppRemoteDatas_VKT::Ins()->CanShowPopupCappingTime && ThePlayer().IsGrounded() &&
           !GameplayManager_VKT::Ins()->CanShowInter() && AdManager::Ins()->IsInterReady() &&
           AdManager::Ins()->CanShowFull() && !isShowingAds;
}

void BoosterManagerC_VKT::OnPlayerMoving() {
    if (!AdManager::Ins()->CheckTimeBetweenShowFull() || !CanShowBooster()) return;
    // One entry for each kind of offer, so the draw is between kinds: twenty skins weigh no more
    // than the single booster picked beforehand.
    std::vector<Callback> offers;
    if (Booster_VKT* booster = GetUnuseBooster()) offers.push_back([this, booster] { ShowGetBooster(*booster, true); });
    const std::vector<Ref<ShopData_VKT>> skins = DataManagerC_VKT::Ins()->ShopSkins->GetCanOwnSkins();
    // Capturing the local list by reference works because the chosen offer runs before this method
    // returns. Kept for later, it would dangle.
    if (!skins.empty()) offers.push_back([this, &skins] { ShowGetSkin(RandomElement(skins)); });
    Invoke(RandomElement(offers));
}

/*
 * Starts the advert back end, keeps the capping rules up to date and runs the banner. SetUp
 * restores the saved rules and initializes the back end, whose answer leads to the requests for
 * the four formats. When the remote values arrive, a readable record replaces the rules and is
 * saved for the next launch. Clicks are counted in memory, so the caps apply to a single run.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/lumo_logger.h"
#include "framework/core/prefs_records.h"
#include "services/ads/ad_saved_settings.h"
#include "services/analytics/api_extension.h"
#include "services/remoteconfig/remote_config_helper.h"
#include "services/remoteconfig/remote_config_manager.h"

using namespace LumoExtension;

namespace API::Ads {

void AdManager::Describe(Fields<AdManager>& fields) {
    fields.Add("IsCheating", &AdManager::IsCheating);
    fields.Add("showLog", &AdManager::showLog);
    fields.Add("RemoteSettings", &AdManager::RemoteSettings);
    fields.Add("IsHideBanner", &AdManager::IsHideBanner);
    // At 0 a rewarded video that fails to load is not tried again.
    fields.Add("maxRetryCount", &AdManager::maxRetryCount).AtLeast(0);
}

// The order matters: InitAds reads the unit ids from the configs, and StartFirstAOAWindow takes
// its time limit from the restored rules.
void AdManager::SetUp() {
    AndroidConfigs = AdManagerConfig::FromSettings();
    RemoteConfig::RemoteConfigManager::OnFetchComplete.Subscribe(this, &AdManager::OnRemoteConfigComplete);
    RestoreSettings();
    InitAds();
    StartFirstAOAWindow();
}

void AdManager::InitAds() {
    const MediationConfigs& units = Configs().Mediation;
    Print("InitAds");
    Print("Show full id: " + units.InterID);
    Print("RV id: " + units.RewardedID);
    Print("Banner id: " + units.BannerID);
    Print("AOA id: " + units.AppOpenAdsID);
    // The interval between interstitials is counted from here, so with 20 seconds none can show in
    // the first 20 after the start.
    ResetTimeShowFull();
    Sdk::Adverts().Initialize(units.SdkKey, WhileAlive(this, [this] { OnSdkInitialized(); }));
}

void AdManager::OnSdkInitialized() {
    RequestRewardedVideo();
    RequestFull();
    RequestBanner();
    RequestAppOpen();
    // Set before the event is raised, so that a listener can show an advert from inside it. The
    // requests come earlier still, so their callbacks are in place by then.
    IsAdsInited = true;
    Print("AdsInited");
    OnInitilized.Raise();
}

void AdManager::RestoreSettings() {
    // The current rules are passed as the fallback for when none are saved.
    RemoteSettings = PrefsStoreExtension::GetValue(AdPrefsKeys::Settings, RemoteSettings);
}

void AdManager::OnRemoteConfigComplete() {
    const std::string& key = Configs().RemoteConfigKey;
    const std::string text = MyAPIExtention::CheckCorrect(RemoteConfig::RemoteConfigHelper::GetString(key));
    Print("The remote values have arrived");
    Print("Key " + key + ": " + text);
    // There are three outcomes: no text brings back the saved rules, a readable record replaces
    // and saves them, and an unreadable one leaves the current rules in force.
    if (text.empty()) {
        RestoreSettings();
    } else if (const auto settings = Json::Read<AdsRemoteSetting>(text)) {
        RemoteSettings = *settings;
        PrefsStoreExtension::SetValue(AdPrefsKeys::Settings, RemoteSettings);
    } else {
        Log::Warning("The remote value {} holds no advert settings, and is ignored", key);
    }
    // Runs in all three cases and starts the interstitial interval anew, even if part of it had
    // already passed.
    ResetTimeShowFull();
    SettingComplete = true;
}

void AdManager::ResetTimeShowFull() { lastTimeShowFull = Time::Real(); }

void AdManager::ResetLastTimeCloseRewardInter() { lastTimeCloseRewardInter = Time::Real(); }

// Subscribes to the revenue on every call, so it is meant to be called once for a format, by the
// method that requests it.
Sdk::AdCallbacks& AdManager::Listen(Sdk::AdFormat format) {
    Sdk::AdCallbacks& callbacks = Sdk::Adverts().Callbacks(format);
    callbacks.OnRevenuePaid.Subscribe(this, [](const Sdk::AdInfo& advert) { OnAdRevenuePaid.Raise(advert); });
    return callbacks;
}

void AdManager::RequestBanner() {
    // The count is still 0 when the back end has just started, so here it is a cap of 0 that
    // refuses, and no banner is created.
    if (!IsClickedMaxBanner()) return Print("RequestCan'tRequest");
    Sdk::AdCallbacks& callbacks = Listen(Sdk::AdFormat::Banner);
    callbacks.OnLoadFailed.Subscribe(this, [this](auto&&...) { Print("FailLoadBanner"); });
    callbacks.OnClicked.Subscribe(this, [this](auto&&) {
        IsAdsLeaveApp = true;
        // With a cap of 3 the third click hides the banner, and from then on ShowBanner refuses
        // too, as 3 is not below 3. Remote rules with a higher cap would allow it again.
        if (++numClickBanner >= RemoteSettings.MaxClickBanner) HideBanner();
    });

    const MediationConfigs& units = Configs().Mediation;
    Sdk::Adverts().CreateBanner(units.BannerID, units.BannerPosition);
    Sdk::Adverts().SetBannerBackgroundColor(units.BannerColor == BannerColor::Black ? Color{0, 0, 0}
                                                                                    : Color{1, 1, 1, 0});
}

void AdManager::ShowBanner() {
    if (IsCheating) return;
    if (!RemoteSettings.IsShowBanner) return Print("Can't Show Banner");
    if (!IsClickedMaxBanner()) return Print("Can't Request Banner");
    // Stays set after HideBanner. OnAppOpenHidden reads it so as not to open a banner that the
    // game has not yet asked for.
    isAreadyShowBanner = true;
    Print("ShowBanner: " + Configs().Mediation.BannerID);
    Sdk::Adverts().ShowBanner();
}

void AdManager::HideBanner() {
    Print("Hide banner");
    if (IsAdsInited) {
        Sdk::Adverts().HideBanner();
    } else {
        // Kept for later: while this is set, an app-open advert does not bring the banner back
        // when it closes.
        IsHideBanner = true;
    }
}

void AdManager::Print(const std::string& line) const {
    if (showLog) LumoLogger::Log("[Ad Manager] " + line, LumoLogger::Magenta);
}

}  // namespace API::Ads

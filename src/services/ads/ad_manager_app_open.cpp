/*
 * Shows app-open adverts at launch and when the focus returns. At launch the first finished load
 * races a time limit, and whichever comes first sets firstShowAOACalled, which makes the other do
 * nothing. Later adverts come from OnFocus, which holds back after a recent attempt, after another
 * advert has closed, or when the return is itself from an advert. The banner is hidden while an
 * app-open advert is on show.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_saved_settings.h"

namespace API::Ads {

constexpr Sdk::AdFormat AppOpenFormat = Sdk::AdFormat::AppOpen;

// The window opens during SetUp, so the time the back end takes to initialize counts as well. The
// delay is fixed here, and remote rules that arrive later do not move it.
void AdManager::StartFirstAOAWindow() {
    timeFirstLoadAOA = Time::Now();
    Tweens::DelayedCall(this, RemoteSettings.MaxTimeLoadAOAInStart, [this] {
        if (std::exchange(firstShowAOACalled, true)) return;
        Print("Cant show AOA. Time Over!");
        IsAOAShowed = true;
    });
}

void AdManager::RequestAppOpen() {
    Sdk::AdCallbacks& callbacks = Listen(AppOpenFormat);
    callbacks.OnLoaded.Subscribe(this, &AdManager::CheckFirstShowAOA);
    callbacks.OnLoadFailed.Subscribe(this, [this](const Sdk::AdInfo&, const Sdk::AdError& error) {
        Print(fmt::format("LoadAOAFailed: {0} {1} - {2}", EnumName(error.code), error.loadFailureInfo, error.message));
        LoadAppOpen();
    });
    callbacks.OnDisplayed.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        OnShowAdsSucess.Raise(AdName::AOA, advert.placement);
        // Decided before the call to HideBanner, which can itself set IsHideBanner.
        needReopenBanner = !IsHideBanner;
        HideBanner();
    });
    callbacks.OnDisplayFailed.Subscribe(this, [this](auto&&...) {
        Print("ShowAOAFailed");
        LoadAppOpen();
    });
    callbacks.OnClicked.Subscribe(this,
                                  [](const Sdk::AdInfo& advert) { OnClickAds.Raise(AdName::AOA, advert.placement); });
    callbacks.OnHidden.Subscribe(this, &AdManager::OnAppOpenHidden);
    LoadAppOpen();
}

void AdManager::LoadAppOpen() { Sdk::Adverts().Load(AppOpenFormat, Configs().Mediation.AppOpenAdsID); }

void AdManager::CheckFirstShowAOA() {
    const auto waited = static_cast<float>(Time::Now() - timeFirstLoadAOA);
    const float longest = RemoteSettings.MaxTimeLoadAOAInStart;
    Print(fmt::format("Check show AOA: Total time Load: {0}. Max time load: {1}", waited, longest));
    // This runs after every load, but only the first one may lead to the launch advert; the later
    // ones just keep an advert in stock.
    if (std::exchange(firstShowAOACalled, true)) return;

    // Matters when the remote rules shorten the limit during the wait: with a timer set for 10
    // seconds and a new limit of 5, a load after 7 comes before the timer but is still too late.
    if (waited > longest) {
        Print("Skip AOA");
    } else if (!RemoteSettings.SkipAOAInFirstTimeLogin || AdSavedSettings::IsSkippedAOA()) {
        ShowAppOpen("first_open");
    } else {
        // The skip is remembered between runs, so the next launch passes the condition above and
        // can show its advert.
        AdSavedSettings::SetIsSkippedAOA(true);
    }
}

void AdManager::ShowAppOpen(const std::string& location) {
    Print("Show AOA: " + location);
    if (IsCheating || !RemoteSettings.IsShowAOA) {
        IsAOAShowed = true;
        return;
    }
    const std::string& unitID = Configs().Mediation.AppOpenAdsID;
    const bool ready = Sdk::Adverts().IsReady(AppOpenFormat, unitID);
    // Raised before the test, so listeners also hear of the times when no advert was ready.
    OnCallShowAds.Raise(AdName::AOA, location, ready);
    if (!ready) return;
    Sdk::Adverts().Show(AppOpenFormat, unitID, location);
    // Makes OnFocus treat the next return as one from this advert, and not open another on top of
    // it.
    IsAdsLeaveApp = true;
}

void AdManager::OnAppOpenHidden() {
    LoadAppOpen();
    IsAOAShowed = true;
    // ShowBanner applies its own rules again, so a banner that has used up its clicks stays away.
    if (needReopenBanner && isAreadyShowBanner) ShowBanner();
    Print("AOA Hidden");
}

void AdManager::OnFocus(bool focused) {
    Print(fmt::format("Application focuse: {}", focused ? "True" : "False"));
    if (!focused || !RemoteSettings.IsRefocusShowAds) return;
    // Wall-clock time, as the last attempt is saved and may belong to an earlier run.
    const double sinceLast = DateTime::Now().SecondsSince(AdSavedSettings::LastTimeRefocusShow());
    if (sinceLast < RemoteSettings.TimeBetweenRefocusShow || IsDelayInterRewardAOA()) return;
    // The flag is used up by one return. That return stores no time, so it does not delay the next
    // attempt.
    if (std::exchange(IsAdsLeaveApp, false)) return;
    ShowAppOpen("app_unpause");
    // Stored even if ShowAppOpen had nothing ready, so the interval separates attempts and not
    // just adverts seen.
    AdSavedSettings::SetLastTimeRefocusShow(DateTime::Now());
}

bool AdManager::IsDelayInterRewardAOA() const {
    Print(fmt::format("Last time: {:.2f}", lastTimeCloseRewardInter));
    Print(fmt::format("Last time: {:.2f}", Time::Real()));
    // With a close at 100 and a pause of 15 seconds, attempts are held back until 115.
    return Time::Real() < lastTimeCloseRewardInter + RemoteSettings.TimeBetweenInterRewardAOA;
}

}  // namespace API::Ads

/*
 * Loads and shows interstitials and runs the caller's callback when each request is over. ShowFull
 * keeps the callback in OnFullClosed; the hidden or display-failed event, or ShowFull itself when
 * it shows nothing, starts the routine that runs it a frame later. Closing an advert or failing to
 * display it starts the next load, and a failed load is tried again after a growing wait. Rewarded
 * videos reset the same lastTimeShowFull, so they push interstitials back too.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_saved_settings.h"

namespace API::Ads {
namespace {

constexpr Sdk::AdFormat InterstitialFormat = Sdk::AdFormat::Interstitial;
/// The wait before another load doubles this many times.
constexpr int MostRetryDoublings = 6;

std::string Summary(const std::string& unitID, const Sdk::AdInfo& advert) {
    return fmt::format("{} {} {} {}", unitID, advert.networkName, advert.adFormat, advert.adUnitIdentifier);
}

}  // namespace

void AdManager::RequestFull() {
    // Leaving here also leaves out the subscriptions. As no clicks are counted yet when the back
    // end starts, the cap refuses only when it is 0.
    if (!CanRequestFull() || IsInterReady()) return;
    Sdk::AdCallbacks& callbacks = Listen(InterstitialFormat);
    callbacks.OnLoaded.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        // Ends the series of failures, so the next one waits the shortest time again.
        curRetryFull = 0;
        Print("AdLoaded " + Summary(Configs().Mediation.InterID, advert));
    });
    callbacks.OnLoadFailed.Subscribe(this, &AdManager::OnFullLoadFailed);
    callbacks.OnDisplayed.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        // The interval starts over at the display and once more at the close, so the time spent in
        // the advert does not count towards it.
        ResetTimeShowFull();
        OnInterShowed.Raise();
        OnShowAdsSucess.Raise(AdName::Inter, advert.placement);
        Print("AdDisplayed " + Summary(Configs().Mediation.InterID, advert));
    });
    callbacks.OnDisplayFailed.Subscribe(this, [this](const Sdk::AdInfo&, const Sdk::AdError& error) {
        Log::Error("{}", error.message);
        LoadFull();
        // A failed display ends the request as well, and the caller may be waiting for its
        // callback to go on.
        StartRoutine(IEDeliverFullClosed());
    });
    callbacks.OnClicked.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        OnClickAds.Raise(AdName::Inter, advert.placement);
        IsAdsLeaveApp = true;
        ++numClickFull;
    });
    callbacks.OnHidden.Subscribe(this, &AdManager::OnFullHidden);
    LoadFull();
}

void AdManager::LoadFull() { Sdk::Adverts().Load(InterstitialFormat, Configs().Mediation.InterID); }

bool AdManager::IsInterReady() const { return Sdk::Adverts().IsReady(InterstitialFormat, Configs().Mediation.InterID); }

bool AdManager::CheckTimeBetweenShowFull() const {
    // With the last advert at 100 and an interval of 20, 10 seconds are left at 110, and at 120
    // nothing is left and the next may show. Negative values are raised to 0 for the log alone.
    const double left = lastTimeShowFull + RemoteSettings.TimeBetweenShowFull - Time::Real();
    Print(fmt::format("Show full available in {0} ", static_cast<float>(std::max(left, 0.0))));
    return left <= 0;
}

void AdManager::ShowFull(const std::string& location, Callback finish) {
    OnFullClosed = std::move(finish);
    if (IsAdsInited && !IsCheating) {
        // The flag tells whether an advert is loaded, not whether it will show: the interval is
        // tested afterwards and can still refuse.
        OnCallShowAds.Raise(AdName::Inter, location, IsInterReady());
        if (CheckTimeBetweenShowFull() && IsInterReady()) {
            IsAdsLeaveApp = true;
            ResetTimeShowFull();
            Print("Show inter: " + Configs().Mediation.InterID);
            Sdk::Adverts().Show(InterstitialFormat, Configs().Mediation.InterID, location);
            // From here the callback is left to the hidden and display-failed events.
            return;
        }
    }
    StartRoutine(IEDeliverFullClosed());
}

void AdManager::OnFullHidden() {
    // Starts the pause during which OnFocus makes no app-open attempt.
    ResetLastTimeCloseRewardInter();
    ResetTimeShowFull();
    LoadFull();
    StartRoutine(IEDeliverFullClosed());
    // Once the count has reached MostCounted, nothing more is written.
    if (const int seen = AdSavedSettings::NumInterShowed(); seen < MostCounted) {
        AdSavedSettings::SetNumInterShowed(seen + 1);
    }
}

void AdManager::OnFullLoadFailed() {
    Print("The interstitial failed to load");
    // The count is raised first, so the waits are 2, 4, 8, 16, 32 and 64 seconds, and stay at 64
    // from the sixth failure on.
    const auto seconds = static_cast<float>(1 << std::min(MostRetryDoublings, ++curRetryFull));
    Tweens::DelayedCall(this, seconds, [this] { LoadFull(); }).SetUnscaled(false);
}

Routine AdManager::IEDeliverFullClosed() {
    // The callback is taken after this wait, not before. If ShowFull is called again within the
    // frame, the newer callback is the one that runs.
    co_await Wait::NextFrame();
    // Cleared first, as it may make the next request.
    Invoke(std::exchange(OnFullClosed, {}));
}

}  // namespace API::Ads

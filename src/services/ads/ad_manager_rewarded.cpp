/*
 * Loads and shows rewarded videos and tells the caller whether the reward was earned.
 * ShowRewardedVideo sets triggerCompleteMethod; the reward event clears it and delivers true, and
 * the hidden event delivers false only if it is still set, so a paid video is not answered twice.
 * Both answers go through IEDeliverReward and arrive a frame later.
 */
#include "services/ads/ad_manager.h"
#include "services/ads/ad_saved_settings.h"

namespace API::Ads {

constexpr Sdk::AdFormat RewardedFormat = Sdk::AdFormat::Rewarded;

void AdManager::RequestRewardedVideo() {
    // As with interstitials, a cap of 0 means no subscriptions and no first load.
    if (!CanRequestVideo() || IsRewardedReady()) return;
    Sdk::AdCallbacks& callbacks = Listen(RewardedFormat);
    callbacks.OnLoaded.Subscribe(this, [this](auto&&) { currentRetryRewardedVideo = 0; });
    callbacks.OnLoadFailed.Subscribe(this, [this](const Sdk::AdInfo&, const Sdk::AdError& error) {
        Print(fmt::format("Rewarded ad failed to load with error code: {}", EnumName(error.code)));
        // With maxRetryCount at 3, the first failed load is followed by three more at once, and
        // then it stops. A later ShowRewardedVideo without a ready video starts a single load, as
        // the count goes back to 0 only on success.
        if (currentRetryRewardedVideo >= maxRetryCount) return;
        ++currentRetryRewardedVideo;
        LoadRewardedVideo();
    });
    callbacks.OnDisplayed.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        OnVideoShowed.Raise();
        OnShowAdsSucess.Raise(AdName::Reward, advert.placement);
        // A video also delays the next interstitial by the full interval.
        ResetTimeShowFull();
    });
    callbacks.OnDisplayFailed.Subscribe(this, [this](const Sdk::AdInfo&, const Sdk::AdError& error) {
        Print(fmt::format("Rewarded ad failed to display with error code: {}", EnumName(error.code)));
        LoadRewardedVideo();
    });
    callbacks.OnClicked.Subscribe(this, [this](const Sdk::AdInfo& advert) {
        OnClickAds.Raise(AdName::Reward, advert.placement);
        IsAdsLeaveApp = true;
        ++numClickReward;
    });
    callbacks.OnRewardReceived.Subscribe(this, &AdManager::OnRewardReceived);
    callbacks.OnHidden.Subscribe(this, &AdManager::OnRewardedHidden);
    LoadRewardedVideo();
}

void AdManager::LoadRewardedVideo() { Sdk::Adverts().Load(RewardedFormat, Configs().Mediation.RewardedID); }

bool AdManager::IsRewardedReady() const {
    return Sdk::Adverts().IsReady(RewardedFormat, Configs().Mediation.RewardedID);
}

void AdManager::ShowRewardedVideo(const std::string& location, std::function<void(bool)> finish) {
    // Copied, not moved, because two of the branches below call `finish` directly.
    OnCompleteMethod = finish;
    triggerCompleteMethod = true;
    OnCallShowAds.Raise(AdName::Reward, location, IsRewardedReady());
    if (IsCheating) {
        Invoke(finish, true);
    } else if (IsRewardedReady()) {
        // Set before the show, so that the focus coming back from the video does not open an
        // app-open advert.
        IsAdsLeaveApp = true;
        Print("Show vd: " + Configs().Mediation.RewardedID);
        Sdk::Adverts().Show(RewardedFormat, Configs().Mediation.RewardedID, location);
    } else {
        // Asks for a video for a later call; this one is answered with false straight away.
        LoadRewardedVideo();
        Invoke(finish, false);
    }
}

void AdManager::OnRewardReceived() {
    triggerCompleteMethod = false;
    LoadRewardedVideo();
    StartRoutine(IEDeliverReward(true));
    // Counts earned rewards, not videos opened, and stops writing at MostCounted.
    if (const int seen = AdSavedSettings::NumRewardShowed(); seen < MostCounted) {
        AdSavedSettings::SetNumRewardShowed(seen + 1);
    }
}

void AdManager::OnRewardedHidden() {
    // Holds back app-open attempts on regaining the focus, as the close of an interstitial does.
    ResetLastTimeCloseRewardInter();
    ResetTimeShowFull();
    LoadRewardedVideo();
    if (triggerCompleteMethod) StartRoutine(IEDeliverReward(false));
}

Routine AdManager::IEDeliverReward(bool earned) {
    ResetTimeShowFull();
    co_await Wait::NextFrame();
    // The member is emptied before the call, so the callback can ask for another video without its
    // new callback being wiped afterwards.
    Invoke(std::exchange(OnCompleteMethod, {}), earned);
}

}  // namespace API::Ads

#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "sdk/adverts.h"
#include "services/ads/ad_settings.h"

namespace API::Ads {

/// The kinds of advert, as the events name them.
namespace AdName {
inline constexpr char Inter[] = "interstitial", Reward[] = "rewarded", AOA[] = "aoa";
}

/// Puts every advert of the game through the advert back end, under the capping rules. In its names, "full" is an
/// interstitial and "AOA" an app-open advert.
class AdManager : public LumoExtension::Singleton<AdManager> {
public:
    static void Describe(Fields<AdManager>& fields);

    const AdManagerConfig& Configs() const { return AndroidConfigs; }

    void ShowBanner();
    void HideBanner();
    /// Despite its name, true while the clicks are below the cap.
    bool IsClickedMaxBanner() const { return numClickBanner < RemoteSettings.MaxClickBanner; }

    /// `finish` runs a frame after the advert has gone, or after this call when none is shown. A later request
    /// replaces it.
    void ShowFull(const std::string& location, Callback finish);
    bool CanShowFull() const { return !IsCheating && IsAdsInited && CheckTimeBetweenShowFull(); }
    bool CheckTimeBetweenShowFull() const;
    bool IsInterReady() const;
    bool CanRequestFull() const { return numClickFull < RemoteSettings.MaxClickFull; }
    void ResetTimeShowFull();
    void ResetLastTimeCloseRewardInter();

    /// `finish` hears whether the reward was earned: at once when no video is ready, and never when one fails to
    /// display.
    void ShowRewardedVideo(const std::string& location, std::function<void(bool)> finish);
    bool IsRewardedReady() const;
    bool CanRequestVideo() const { return numClickReward < RemoteSettings.MaxClickVideo; }

    void ShowAppOpen(const std::string& location);

    bool IsCheating = false;  ///< For development: no advert shows, and every reward is earned at once.
    AdsRemoteSetting RemoteSettings;
    bool IsHideBanner = false;     ///< The banner was hidden before the back end was ready.
    bool SettingComplete = false;  ///< The remote values have been read.
    bool IsAdsInited = false;
    bool IsAdsLeaveApp = false;  ///< The next return of the focus is from an advert.
    bool IsAOAShowed = false;    ///< The launch no longer waits for its app-open advert.

    /// Listeners subscribe in their first frame, so it must not come before the second.
    static inline Event<> OnInitilized;
    /// The kind, the placement, and whether an advert is ready.
    static inline Event<const std::string&, const std::string&, bool> OnCallShowAds;
    /// The kind and the placement.
    static inline Event<const std::string&, const std::string&> OnShowAdsSucess, OnClickAds;
    static inline Event<> OnInterShowed, OnVideoShowed;
    static inline Event<const Sdk::AdInfo&> OnAdRevenuePaid;

private:
    /// The saved counts of adverts seen stop here.
    static constexpr int MostCounted = 3;

    void SetUp() override;
    void InitAds();
    void OnSdkInitialized();
    void RestoreSettings();
    void OnRemoteConfigComplete();
    /// The callbacks of a format, with its revenue already passed on.
    Sdk::AdCallbacks& Listen(Sdk::AdFormat format);
    void RequestBanner();
    void Print(const std::string& line) const;

    // ad_manager_interstitial.cpp
    void RequestFull();
    void LoadFull();
    void OnFullHidden();
    void OnFullLoadFailed();
    Routine IEDeliverFullClosed();

    // ad_manager_rewarded.cpp
    void RequestRewardedVideo();
    void LoadRewardedVideo();
    void OnRewardReceived();
    void OnRewardedHidden();
    Routine IEDeliverReward(bool earned);

    // ad_manager_app_open.cpp
    void StartFirstAOAWindow();
    void RequestAppOpen();
    void LoadAppOpen();
    void CheckFirstShowAOA();
    void OnAppOpenHidden();
    void OnFocus(bool focused) override;
    bool IsDelayInterRewardAOA() const;

    bool showLog = true;
    int maxRetryCount = 3;  ///< Of a rewarded video's load.
    AdManagerConfig AndroidConfigs;

    bool firstShowAOACalled = false;
    double timeFirstLoadAOA = 0;                                ///< Game time.
    double lastTimeShowFull = 0, lastTimeCloseRewardInter = 0;  ///< Real time.
    int numClickBanner = 0, numClickFull = 0, numClickReward = 0;
    bool isAreadyShowBanner = false;
    bool needReopenBanner = false;
    int curRetryFull = 0, currentRetryRewardedVideo = 0;
    Callback OnFullClosed;
    std::function<void(bool)> OnCompleteMethod;
    bool triggerCompleteMethod = false;  ///< The video on show has not paid yet.
};

}  // namespace API::Ads

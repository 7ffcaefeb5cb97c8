#pragma once

#include <string>

#include "sdk/adverts.h"

template <class T>
class Fields;

namespace API::Ads {

/// The capping rules. They arrive as JSON among the remote values, and are saved for the next launch.
struct AdsRemoteSetting {
    static void Describe(Fields<AdsRemoteSetting>& fields);

    bool IsShowBanner = true;
    bool IsBannerInStart = true;   ///< Only carried.
    int MaxClickBanner = 3;        ///< Clicks after which the banner hides for the run.
    int TimeBetweenShowFull = 20;  ///< Real seconds before another interstitial.
    int MaxClickFull = 3;
    int MaxClickVideo = 3;
    bool IsShowAOA = true;
    float MaxTimeLoadAOAInStart = 10;    ///< Seconds, a minute at most, that the launch waits for an app-open advert.
    int TimeBetweenRefocusShow = 5;      ///< Seconds between app-open attempts on regaining the focus.
    int TimeBetweenInterRewardAOA = 15;  ///< Real seconds after an interstitial or video without such an attempt.
    bool IsRefocusShowAds = true;
    bool SkipAOAInFirstTimeLogin = false;
};

enum class BannerColor { Black, NoColor };

struct MediationConfigs {
    static void Describe(Fields<MediationConfigs>& fields);

    std::string SdkKey;  ///< Never logged or shown.
    std::string AppOpenAdsID, InterID, BannerID, RewardedID;
    Sdk::BannerPosition BannerPosition = Sdk::BannerPosition::BottomCenter;
    Ads::BannerColor BannerColor = Ads::BannerColor::NoColor;
};

struct AdManagerConfig {
    static void Describe(Fields<AdManagerConfig>& fields);
    /// The "adverts" section of the settings.
    static AdManagerConfig FromSettings();

    std::string RemoteConfigKey = "test_android";  ///< The remote value that holds an `AdsRemoteSetting`.
    MediationConfigs Mediation;
};

}  // namespace API::Ads

#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Sdk {

/// What revenue reports call the advert back end.
inline constexpr char AdPlatformName[] = "embedded";

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class BannerPosition { TopCenter, BottomCenter };
enum class AdErrorCode { NoFill, NotReady, AlreadyShowing, DisplayFailed };

/// The advert that a callback is about.
struct AdInfo {
    std::string networkName;
    std::string adFormat;
    std::string adUnitIdentifier;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
    std::string loadFailureInfo;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What is reported about the adverts of one format.
struct AdCallbacks {
    Event<const AdInfo&> OnLoaded, OnDisplayed, OnClicked, OnHidden, OnRevenuePaid;
    Event<const AdInfo&, const AdError&> OnLoadFailed, OnDisplayFailed;
    Event<const AdInfo&, const AdReward&> OnRewardReceived;
};

/// Every answer comes on a later frame.
class IAdverts {
public:
    virtual ~IAdverts() = default;

    virtual void Initialize(const std::string& sdkKey, Callback done) = 0;
    virtual AdCallbacks& Callbacks(AdFormat format) = 0;

    // The full-screen formats. Showing an advert uses it up.
    virtual void Load(AdFormat format, const std::string& unitID) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitID) const = 0;
    virtual void Show(AdFormat format, const std::string& unitID, const std::string& placement) = 0;

    /// The banner loads by itself, and is hidden until asked for.
    virtual void CreateBanner(const std::string& unitID, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(Color color) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// The embedded back end.
IAdverts& Adverts();

}  // namespace Sdk

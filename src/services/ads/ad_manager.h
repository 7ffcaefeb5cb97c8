#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "sdk/adverts.h"

namespace API::Ads {

/// The kinds of advert, as the events name them.
namespace AdName {
inline constexpr char Inter[] = "interstitial", Reward[] = "rewarded", AOA[] = "aoa";
}

/// Puts every advert of the game through the advert back end.
class AdManager : public LumoExtension::Singleton<AdManager> {
public:
    /// Listeners subscribe in their first frame, so it must not come before the second.
    static inline Event<> OnInitilized;
    /// The kind, the placement, and whether an advert is ready.
    static inline Event<const std::string&, const std::string&, bool> OnCallShowAds;
    /// The kind and the placement.
    static inline Event<const std::string&, const std::string&> OnShowAdsSucess, OnClickAds;
    static inline Event<> OnInterShowed, OnVideoShowed;
    static inline Event<const Sdk::AdInfo&> OnAdRevenuePaid;
};

}  // namespace API::Ads

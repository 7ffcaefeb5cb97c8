#pragma once

#include <string>

namespace Sdk {

/// What revenue reports call the advert back end.
inline constexpr char AdPlatformName[] = "embedded";

enum class BannerPosition { TopCenter, BottomCenter };

/// The advert that a callback is about.
struct AdInfo {
    std::string networkName;
    std::string adFormat;
    std::string adUnitIdentifier;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

}  // namespace Sdk

/*
 * Puts a popup's next step behind a rewarded advert or an interstitial, and ties the callback to
 * its owner's life through WhileAlive.
 */
#include "screens/popups/advert_gates.h"

#include "services/ads/ad_manager.h"
#include "world/flow/gameplay_manager.h"

namespace AdvertGates {

void Reward(const Referable* owner, const std::string& placement, Callback grant) {
    const auto onResult = [grant = std::move(grant)](bool earned) {
        // An unearned reward ends here, and the caller hears nothing.
        if (earned) grant();
    };
    API::Ads::AdManager::Ins()->ShowRewardedVideo(placement, WhileAlive(owner, onResult));
}

void Inter(const Referable* owner, const std::string& location, Callback finish) {
    GameplayManager_VKT::Ins()->ShowInter(location, WhileAlive(owner, std::move(finish)));
}

}  // namespace AdvertGates

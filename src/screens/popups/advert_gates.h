#pragma once

#include <string>

#include "engine/core/event.h"

/// The two ways through an advert. Neither calls back once `owner` is gone.
namespace AdvertGates {

/// Asks for a rewarded advert; `grant` runs only if the reward is earned.
void Reward(const Referable* owner, const std::string& placement, Callback grant);
/// `finish` runs after an interstitial, or without one when none is due.
void Inter(const Referable* owner, const std::string& location, Callback finish);

}  // namespace AdvertGates

#pragma once

#include "engine/platform/application.h"
#include "framework/core/player_datas.h"

namespace LumoExtension::Vibrator {

/// Whatever the player's setting says.
inline void Vibrate(HapticType type) { Application::GetDevice().PlayHaptic(type); }

inline void SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(HapticType::SoftImpact);
}

inline void MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(HapticType::MediumImpact);
}

}  // namespace LumoExtension::Vibrator

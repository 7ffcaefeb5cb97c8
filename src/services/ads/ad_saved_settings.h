#pragma once

#include "engine/platform/date_time.h"

namespace AdPrefsKeys {

inline constexpr char IsSkippedAOA[] = "IsSkippedAOA";
inline constexpr char NumInterShowed[] = "NumInterShowed";
inline constexpr char NumRewardShowed[] = "NumRewardShowed";
inline constexpr char LastTimeRefocusShow[] = "LastTimeRefocusShow";
inline constexpr char Settings[] = "Settings";

}  // namespace AdPrefsKeys

/// What the advert manager remembers between runs.
namespace AdSavedSettings {

/// The very first launch has had its app-open advert left out.
bool IsSkippedAOA();
void SetIsSkippedAOA(bool value);

int NumInterShowed();
void SetNumInterShowed(int value);
int NumRewardShowed();
void SetNumRewardShowed(int value);

/// A day ago, until one is stored.
DateTime LastTimeRefocusShow();
void SetLastTimeRefocusShow(DateTime value);

}  // namespace AdSavedSettings

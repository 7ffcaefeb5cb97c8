/*
 * Reads and writes the few advert facts that outlast a run, each under its key in the preferences.
 */
#include "services/ads/ad_saved_settings.h"

#include "framework/core/prefs_store.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace AdSavedSettings {

bool IsSkippedAOA() { return GetBool(AdPrefsKeys::IsSkippedAOA, false); }
void SetIsSkippedAOA(bool value) { SetBool(AdPrefsKeys::IsSkippedAOA, value); }

int NumInterShowed() { return Prefs::GetInt(AdPrefsKeys::NumInterShowed); }
void SetNumInterShowed(int value) { Prefs::SetInt(AdPrefsKeys::NumInterShowed, value); }
int NumRewardShowed() { return Prefs::GetInt(AdPrefsKeys::NumRewardShowed); }
void SetNumRewardShowed(int value) { Prefs::SetInt(AdPrefsKeys::NumRewardShowed, value); }

// The fallback of a day, 86400 seconds, lies far beyond the usual interval of a few seconds, so
// the first return of the focus is not held back by an attempt that was never made.
DateTime LastTimeRefocusShow() {
    constexpr double Day = 24 * 60 * 60;
    return GetDateTime(AdPrefsKeys::LastTimeRefocusShow, DateTime::Now().AddSeconds(-Day));
}
void SetLastTimeRefocusShow(DateTime value) { SetDateTime(AdPrefsKeys::LastTimeRefocusShow, value); }

}  // namespace AdSavedSettings

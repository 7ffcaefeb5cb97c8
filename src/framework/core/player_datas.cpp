#include "framework/core/player_datas.h"

#include "framework/core/prefs_store.h"

namespace LumoExtension::PlayerDatas {

using namespace PrefsStoreExtension;
using namespace PrefsStoreKeys;

bool CanVibrate() { return GetBool(CAN_VIBRATE, true); }
void SetCanVibrate(bool value) {
    SetBool(CAN_VIBRATE, value);
    OnChangeVibrateSettingCallback.Raise(CanVibrate());
}

bool IsRatedApp() { return GetBool(IS_RATED_APP, false); }
void SetIsRatedApp(bool value) { SetBool(IS_RATED_APP, value); }

int RateCount() { return Prefs::GetInt(RATE_COUNT); }
void SetRateCount(int value) { Prefs::SetInt(RATE_COUNT, value); }

DateTime LastTimeLogin() { return GetDateTime(LAST_TIME_LOGIN, {}); }
void SetLastTimeLogin(DateTime value) { SetDateTime(LAST_TIME_LOGIN, value); }

int DayLogin() { return Prefs::GetInt(DAY_LOGIN); }
void SetDayLogin(int value) { Prefs::SetInt(DAY_LOGIN, value); }

}  // namespace LumoExtension::PlayerDatas

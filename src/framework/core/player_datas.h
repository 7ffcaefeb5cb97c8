#pragma once

#include "engine/core/event.h"
#include "engine/platform/date_time.h"

/// The saved settings and counters that any app has.
namespace LumoExtension::PlayerDatas {

bool CanVibrate();
void SetCanVibrate(bool value);
inline Event<bool> OnChangeVibrateSettingCallback;

bool IsRatedApp();
void SetIsRatedApp(bool value);

/// Occasions so far on which the game could have asked for a rating.
int RateCount();
void SetRateCount(int value);

DateTime LastTimeLogin();
void SetLastTimeLogin(DateTime value);

/// Days on which the game was launched.
int DayLogin();
void SetDayLogin(int value);

}  // namespace LumoExtension::PlayerDatas

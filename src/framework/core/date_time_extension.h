#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace TimeConst {
inline constexpr int SECOND_PER_MINUTE = 60, SECONDS_PER_HOUR = 3600, SECONDS_PER_DAY = 86400;
inline constexpr int MINUTES_PER_HOUR = 60, MINUTES_PER_DAY = 1440;
inline constexpr int HOURS_PER_DAY = 24;
}  // namespace TimeConst

namespace LumoExtension::DateTimeExtension {

/// Whether `compare` falls on an earlier calendar day than `current`.
bool IsDayAfter(DateTime current, DateTime compare);

/// "62:05": the minutes are not capped.
std::string GetMinuteFormat(int second);
inline std::string ToMinuteFormat(float second) { return GetMinuteFormat(static_cast<int>(second)); }
/// "01:02:05": the hours are not capped.
std::string GetHourFormat(int second);
inline std::string GetHourFormat(float second) { return GetHourFormat(static_cast<int>(second)); }

}  // namespace LumoExtension::DateTimeExtension

/*
 * Compares calendar days and formats second counts as clock text.
 */
#include "framework/core/date_time_extension.h"

#include <fmt/format.h>

namespace LumoExtension::DateTimeExtension {

using namespace TimeConst;

bool IsDayAfter(DateTime current, DateTime compare) {
    const auto day = [](DateTime date) { return std::tuple{date.Year(), date.Month(), date.Day()}; };
    // Tuples compare year, then month, then day, so 23:59 and 00:01 the next day count as
    // different days.
    return day(compare) < day(current);
}

std::string GetMinuteFormat(int second) {
    return fmt::format("{:02}:{:02}", second / SECOND_PER_MINUTE, second % SECOND_PER_MINUTE);
}

std::string GetHourFormat(int second) {
    // 3725 seconds give 1 hour and a remainder of 125, which becomes "02:05", so the result is
    // "01:02:05".
    return fmt::format("{:02}:{}", second / SECONDS_PER_HOUR, GetMinuteFormat(second % SECONDS_PER_HOUR));
}

}  // namespace LumoExtension::DateTimeExtension

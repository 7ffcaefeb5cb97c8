/*
 * Converts between tick counts, calendar dates, time zones and two stored forms, a 64-bit number
 * and ISO 8601 text. The tick count is the common ground: zone changes shift it, and calendar
 * fields are worked out from it when asked for. Both readers return nothing for input they cannot
 * accept, while arithmetic and zone changes stop at the ends of the years 1 to 9999.
 */
#include "engine/platform/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "engine/platform/application.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t SecondsPerDay = 86'400;
constexpr int64_t TicksPerDay = SecondsPerDay * DateTime::TicksPerSecond;
constexpr int64_t DaysBefore1970 = 719'162;
constexpr int64_t LastTick = 3'652'059 * TicksPerDay - 1;  ///< Of the year 9999.
constexpr int KindShift = 62;

chrono::year_month_day CalendarDay(int64_t ticks) {
    // Division rounds towards zero, so this gives the right day only for ticks that are not
    // negative.
    return chrono::sys_days{chrono::days{ticks / TicksPerDay - DaysBefore1970}};
}

/// How far the device's time zone is ahead of universal time at that instant, in ticks.
int64_t ZoneOffset(int64_t utcTicks) {
    const time_t instant = utcTicks / DateTime::TicksPerSecond - DaysBefore1970 * SecondsPerDay;
    tm local{};
    // localtime_r need not look at the time zone setting itself, so a change would otherwise go
    // unnoticed.
    tzset();
    return localtime_r(&instant, &local) ? local.tm_gmtoff * DateTime::TicksPerSecond : 0;
}

DateTime Clamped(int64_t ticks, DateTime::Kind kind) { return {std::clamp<int64_t>(ticks, 0, LastTick), kind}; }

}  // namespace

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return Application::GetDevice().UtcNow(); }

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const int64_t days = chrono::sys_days{chrono::year{year} / month / day}.time_since_epoch().count() + DaysBefore1970;
    return {days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond, kind};
}

int DateTime::Year() const { return int{CalendarDay(ticks).year()}; }
int DateTime::Month() const { return unsigned{CalendarDay(ticks).month()}; }
int DateTime::Day() const { return unsigned{CalendarDay(ticks).day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto Most = static_cast<double>(LastTick);
    // Limited before rounding, as a huge number of seconds would not fit the integer. The sum
    // below cannot overflow either: twice LastTick is about 6.3e18, and the type holds 9.2e18.
    const double change = std::clamp(seconds * TicksPerSecond, -Most, Most);
    return Clamped(ticks + std::llround(change), kind);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the universal instant, which is not known yet, so a first guess is
    // corrected once. Where a zone goes from +1 to +2 at 01:00 universal time, a local 01:30 first
    // reads +2, giving 23:30; the offset there is +1, which gives 00:30.
    return kind == Kind::Utc ? *this : Clamped(ticks - ZoneOffset(ticks - ZoneOffset(ticks)), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : Clamped(ticks + ZoneOffset(ticks), Kind::Local);
}

int64_t DateTime::ToBinary() const {
    const uint64_t stored = kind == Kind::Local ? ToUtc().ticks : ticks;
    return static_cast<int64_t>(stored | static_cast<uint64_t>(kind) << KindShift);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const int64_t stored = binary & ((int64_t{1} << KindShift) - 1);
    if (stored > LastTick) return std::nullopt;
    // Local is kind 2, which sets the top bit and makes the number negative. The other two kinds
    // leave it clear, so the shift below yields 0 or 1.
    if (binary < 0) return DateTime{stored, Kind::Utc}.ToLocal();
    return DateTime{stored, static_cast<Kind>(binary >> KindShift)};
}

std::string DateTime::ToIso8601() const {
    const int64_t second = ticks / TicksPerSecond % SecondsPerDay;
    const int64_t offset = (ticks - ToUtc().ticks) / TicksPerSecond / 60;
    // The sign is written apart from the digits, because at -30 minutes the hours are 0 and would
    // lose it.
    const std::string local =
        fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    const std::string zone = kind == Kind::Local ? local : kind == Kind::Utc ? "Z" : "";
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), second / 3600,
                       second / 60 % 60, second % 60, ticks % TicksPerSecond, zone);
}

std::optional<DateTime> DateTime::FromIso8601(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    const char* const form = "%4u-%2u-%2uT%2u:%2u:%2u%n";
    // %n is not counted among the six fields. It stores where the fraction or the zone begins.
    if (std::sscanf(std::string{text}.c_str(), form, &year, &month, &day, &hour, &minute, &second, &length) != 6)
        return {};
    if (year < 1 || year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) return {};
    // Catches what the ranges above let through: month 0, day 0 and dates such as 30 February.
    if (!(chrono::year(year) / month / day).ok()) return {};

    DateTime time = Of(year, month, day, hour, minute, second);
    text.remove_prefix(length);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 * 100,000
        // ticks. From the eighth digit on the worth is 0, so finer digits are read but add
        // nothing.
        for (int64_t worth = TicksPerSecond; !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1)) {
            time.ticks += (text[0] - '0') * (worth /= 10);
        }
    }
    if (text.empty() || text == "Z") return DateTime{time.ticks, text.empty() ? Kind::Unspecified : Kind::Utc};

    const bool hasSign = text.size() == 6 && (text[0] == '+' || text[0] == '-');
    if (!hasSign || std::sscanf(std::string{text}.c_str() + 1, "%2u:%2u", &hour, &minute) != 2) return {};
    const double ahead = (hour * 3600.0 + minute * 60.0) * (text[0] == '-' ? -1 : 1);
    // A clock that is ahead shows a later time, so the offset is taken off: 09:30+02:00 is 07:30
    // universal time, which then becomes the device's local time.
    return DateTime{time.ticks, Kind::Utc}.AddSeconds(-ahead).ToLocal();
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day, in ticks of 100 ns since 0001-01-01 00:00 on the clock that `kind` names.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// By the device's calendar.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       Kind kind = Kind::Unspecified);

    int Year() const;
    int Month() const;
    int Day() const;

    DateTime AddSeconds(double seconds) const;
    /// Compares the two clock readings as they stand, whatever their kinds.
    double SecondsSince(DateTime earlier) const;
    /// An unspecified time counts as being of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    /// The ticks in the low 62 bits and the kind in the top two. A local time is kept as its universal instant.
    int64_t ToBinary() const;
    /// None for a number that is no date of the years 1 to 9999.
    static std::optional<DateTime> FromBinary(int64_t binary);

    /// "2026-12-26T09:30:00.0000000", then "Z" for universal time or the offset for local time.
    std::string ToIso8601() const;
    /// A text with an offset reads as local time.
    static std::optional<DateTime> FromIso8601(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

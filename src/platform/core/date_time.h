#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// A moment on the wall clock. Its calendar is that of the player's time zone.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The Unix epoch.
    DateTime() = default;

    /// The running game's wall clock. No two reads give the same tick.
    static DateTime Now();
    static DateTime FromUnixTicks(std::int64_t ticks);

    /// Moments beyond the years 1 to 9999 are brought within them.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// A local "2027-01-31", with an optional "10:00" or "10:00:30" after a blank or a "T". Dots and slashes serve too.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    std::int64_t UnixTicks() const { return ticks_; }
    std::int64_t UnixSeconds() const { return ticks_ / kTicksPerSecond; }

    /// Ticks on the local calendar since the start of year 1.
    std::int64_t LocalTicks() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const; ///< From 1.
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight at which this day began.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;

    /// The same time of day on another day of the calendar.
    DateTime AddDays(int days) const;

    /// Fills in "yyyy", "MM", "M", "dd", "d", "HH", "H", "mm" and "ss".
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    /// Seconds from `earlier` to this moment.
    double operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace Quorvane

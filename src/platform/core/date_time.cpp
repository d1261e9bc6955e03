#include "platform/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr std::int64_t kSecondsFromYear1ToEpoch = 62'135'596'800;
constexpr std::int64_t kSecondsFromEpochToYear10000 = 253'402'300'800;
constexpr int kFirstYearOfTm = 1900;

std::tm Calendar(const DateTime& moment) {
    const std::time_t seconds = moment.UnixSeconds();
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return calendar;
}

std::optional<int> CalendarValue(const DateTime& moment, char letter) {
    switch (letter) {
    case 'y':
        return moment.Year();
    case 'M':
        return moment.Month();
    case 'd':
        return moment.Day();
    case 'H':
        return moment.Hour();
    case 'm':
        return moment.Minute();
    case 's':
        return moment.Second();
    default:
        return std::nullopt;
    }
}

} // namespace

DateTime DateTime::Now() {
    return Service<Clock>().ReadWall();
}

DateTime DateTime::FromUnixTicks(std::int64_t ticks) {
    DateTime moment;
    moment.ticks_ = ticks;
    return moment;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnixTicks(std::clamp(seconds, -kSecondsFromYear1ToEpoch, kSecondsFromEpochToYear10000) *
                         kTicksPerSecond);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    calendar.tm_year = year - kFirstYearOfTm;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1;
    return FromUnixSeconds(std::mktime(&calendar));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace_if(
        spaced,
        [](char letter) {
            return Contains("-./:T", {&letter, 1});
        },
        ' ');
    std::vector<int> numbers;
    for (const std::string& word : SplitWords(spaced)) {
        const std::optional<int> number = TryParseInt(word);
        if (!number || *number > 9999)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6)
        return std::nullopt;
    numbers.resize(6);

    const bool dayExists =
        numbers[1] <= 12 && numbers[2] <= 31 && (std::chrono::year(numbers[0]) / numbers[1] / numbers[2]).ok();
    if (!dayExists || numbers[3] > 23 || numbers[4] > 59 || numbers[5] > 59)
        return std::nullopt;
    return FromLocal(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

DateTime DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> moment = TryParse(text);
    if (!moment)
        throw ParseError(text, "a date");
    return *moment;
}

std::int64_t DateTime::LocalTicks() const {
    return ticks_ + (kSecondsFromYear1ToEpoch + Calendar(*this).tm_gmtoff) * kTicksPerSecond;
}

int DateTime::Year() const {
    return Calendar(*this).tm_year + kFirstYearOfTm;
}

int DateTime::Month() const {
    return Calendar(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Calendar(*this).tm_mday;
}

int DateTime::DayOfYear() const {
    return Calendar(*this).tm_yday + 1;
}

int DateTime::Hour() const {
    return Calendar(*this).tm_hour;
}

int DateTime::Minute() const {
    return Calendar(*this).tm_min;
}

int DateTime::Second() const {
    return Calendar(*this).tm_sec;
}

DateTime DateTime::Date() const {
    return FromLocal(Year(), Month(), Day());
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUnixTicks(ticks_ + std::llround(seconds * kTicksPerSecond));
}

DateTime DateTime::AddDays(int days) const {
    return FromLocal(Year(), Month(), Day() + days, Hour(), Minute(), Second());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::optional<int> value = CalendarValue(*this, run.front());
        text += value ? fmt::format("{:0{}}", *value, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

double DateTime::operator-(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

} // namespace Quorvane

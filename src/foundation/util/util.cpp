/*
 * Converts times and numbers to text, draws random numbers and keeps the start options. The
 * options and the ad flag live in one `State` service, so what `SetStartOptions` stores is what
 * `GetStartOption` later finds. The rest keeps no state of its own, but `Range` reseeds the
 * generator that `RandomByWeight` also draws from.
 */
#include "foundation/util/util.h"

#include <numeric>

#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/services.h"
#include "platform/core/text.h"

namespace Quorvane::Util {
namespace {

struct State {
    OrderedMap<std::string> StartOptionsDict;
    bool IgnoreAd = false;
};

} // namespace

std::int64_t NowUnixTime() {
    return ConvertUnixTime(DateTime::Now());
}

std::int64_t ConvertUnixTime(DateTime dateTime) {
    return dateTime.UnixSeconds();
}

DateTime ConvertLocalTime(std::int64_t unixTime) {
    return DateTime::FromUnixSeconds(unixTime);
}

std::string CountdownText(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

std::string ClockText(double seconds) {
    constexpr std::int64_t kSecondsInHour = 3600;
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    const std::int64_t hours = whole / kSecondsInHour;
    const std::int64_t rest = whole % kSecondsInHour;
    if (hours > 0)
        return Format("{0:00}:{1:00}:{2:00}", hours, rest / 60, rest % 60);
    return CountdownText(static_cast<double>(whole));
}

// The integer division cuts to hundredths before the text is made: 1234 / 10 = 123, and 123 /
// 100.0 gives "1.23K". Negative numbers and NaN fail every comparison and end as the empty text.
std::string ToReadableNumber(double number) {
    static constexpr struct {
        float below;
        std::int64_t hundredth;
        std::string_view format;
    } kUnits[] = {{1e6f, 10, "{0}K"}, {1e9f, 10'000, "{0}M"}, {1e12f, 10'000'000, "{0}B"}};

    const auto rough = static_cast<float>(number);
    if (rough >= 0 && rough < 1000)
        return ToText(static_cast<int>(number));
    for (const auto& [below, hundredth, format] : kUnits) {
        if (rough >= 0 && rough < below)
            return Format(format, ToText(static_cast<std::int64_t>(number) / hundredth / 100.0, ".##"));
    }
    return {};
}

bool isFloatZero(float val) {
    return std::abs(val) < 0.000001f;
}

int GetRandomSeed() {
    constexpr int kSeedDigits = 8;
    std::int64_t ticks = DateTime::Now().LocalTicks();
    // Ticks that end in 12345678 give 87654321. The fastest digits land in the highest places, so
    // calls close together get seeds far apart, and eight digits fit an `int`.
    int seed = 0;
    for (int i = 0; i < kSeedDigits; ++i, ticks /= 10)
        seed = seed * 10 + static_cast<int>(ticks % 10);
    return seed;
}

int Range(int min, int max) {
    Random::Seed(GetRandomSeed());
    return Random::Range(min, max);
}

int RandomByWeight(std::span<const int> table) {
    const int sum = std::accumulate(table.begin(), table.end(), 0);
    if (sum <= 0)
        return -1;
    // Weights {2, 3, 5} add up to 10. A draw of 4 passes the 2, leaves 2, and stops at index 1. A
    // weight of 0 is never chosen. Weights must not be negative, since the loop stays inside the
    // table only while the draw is below their sum.
    int draw = Random::Range(0, sum);
    int index = 0;
    while (draw >= table[index])
        draw -= table[index++];
    return index;
}

OrderedMap<std::string> SplitStringToMap(std::string_view text, char separator) {
    OrderedMap<std::string> map;
    for (const std::string& piece : Split(text, '|')) {
        const std::vector<std::string> halves = Split(piece, separator);
        // A piece without a separator is dropped, and a repeated key takes its last value.
        if (halves.size() >= 2)
            map[halves[0]] = halves[1];
    }
    return map;
}

void SetStartOptions(std::string_view options) {
    for (const auto& [key, value] : SplitStringToMap(options, '='))
        Service<State>().StartOptionsDict[key] = value;
}

std::string GetStartOption(std::string_view key, std::string defaultValue) {
    const std::string* value = Service<State>().StartOptionsDict.Find(key);
    return value ? *value : defaultValue;
}

bool& IgnoreAd() {
    return Service<State>().IgnoreAd;
}

} // namespace Quorvane::Util

#include "activity_halls/five_bull/countdown.h"

#include "foundation/localization/locale_manager.h"
#include "hall/wall_timers.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kFramesBetweenRedraws = 10;

} // namespace

bool IsCountingDown(const URoomActivity& activity) {
    return activity.Status == URoomActivity::kRunning || activity.Status == URoomActivity::kCoolingDown;
}

std::string GetRemainTimeStr(double seconds) {
    // Cut toward zero, so a span that has run out reads as negative seconds. No countdown shows that: the garden's
    // and the five-bull hall's proxies, older than any window, end a timer in the frame in which it runs out.
    const auto whole = static_cast<int64_t>(seconds);
    const int64_t minutes = whole / kSecondsInMinute;
    const int64_t hours = minutes / kMinutesPerHour;
    if (seconds > kHoursPerDay * kSecondsPerHour)
        return LocaleManager::GetString("string_format_0004", hours / kHoursPerDay, hours % kHoursPerDay);
    if (seconds > kSecondsPerHour)
        return LocaleManager::GetString("string_format_0005", hours, minutes % kMinutesPerHour);
    if (seconds > kSecondsInMinute)
        return LocaleManager::GetString("string_format_0006", minutes, whole % kSecondsInMinute);
    return LocaleManager::GetString("string_format_0007", whole);
}

std::string CountdownLabel(const URoomActivity& activity) {
    const char* key = activity.Status == URoomActivity::kRunning ? "string_format_0008" : "string_format_0009";
    return LocaleManager::GetString(key, GetRemainTimeStr(SecondsUntil(activity.FightEndTime)));
}

bool IsCountdownFrame() {
    return Time::Frame() % kFramesBetweenRedraws == 0;
}

} // namespace Quorvane

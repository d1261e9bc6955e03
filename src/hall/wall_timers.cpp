/*
 * Converts saved wall-clock moments into time left or time away, and pulls in timers that end too
 * far ahead.
 */
#include "hall/wall_timers.h"

#include "foundation/save/user_manager.h"
#include "foundation/util/util.h"

namespace Quorvane {

double SecondsUntil(std::int64_t moment) {
    return Util::ConvertLocalTime(moment) - DateTime::Now();
}

void LimitTimer(std::int64_t& end, int seconds) {
    // With a limit of 60, an end 500 seconds away moves to 60, while one 20 seconds away or
    // already past stays and the save is not marked.
    if (SecondsUntil(end) <= seconds)
        return;
    end = Util::NowUnixTime() + seconds;
    MarkSaveChanged();
}

double MinutesAway() {
    const std::int64_t leftAt = UserManager::Instance().LastOfflineTime;
    // A value below 1 counts as no recorded absence, and a moment still in the future is clamped
    // to 0.
    return leftAt < 1 ? 0 : std::max(0.0, -SecondsUntil(leftAt)) / kSecondsInMinute;
}

} // namespace Quorvane

#pragma once

#include <chrono>
#include <ctime>

namespace Quorvane {

/// A clock for the length of frames that goes on while the machine sleeps, which the steady clock does not on every
/// system: a laptop that slept with the game shown then gives one long frame, which the game takes as an absence.
struct SleepCountingClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<SleepCountingClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
#ifdef CLOCK_BOOTTIME
        timespec since{};
        if (clock_gettime(CLOCK_BOOTTIME, &since) == 0)
            return time_point(std::chrono::seconds(since.tv_sec) + std::chrono::nanoseconds(since.tv_nsec));
#endif
        return time_point(std::chrono::duration_cast<duration>(std::chrono::steady_clock::now().time_since_epoch()));
    }
};

} // namespace Quorvane

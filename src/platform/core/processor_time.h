#pragma once

#include <ctime>

namespace Quorvane {

/// Milliseconds of processor time that the clock has counted so far. Work elsewhere on a busy machine stretches them
/// much less than the time on the wall.
inline double ProcessorMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// The calling thread's.
inline double ThreadProcessorMilliseconds() {
    return ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// All the threads' of the process together.
inline double ProcessProcessorMilliseconds() {
    return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace Quorvane

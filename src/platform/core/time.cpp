/*
 * Advances game time and unscaled time once a frame, and reads the wall from the system's clock
 * or, once set, from a time that moves with the frames. `BeginAbsence` holds an unset wall at an
 * earlier reading until `EndAbsence` lets it go.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>

namespace Quorvane {
namespace {

constexpr int kJitterTicks = 10'000;

std::int64_t SystemTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

void Clock::Advance(double seconds) {
    ++frame;
    // Written so that a length that is not a number counts as none.
    const double length = seconds > 0 ? seconds : 0;
    unscaledDelta = static_cast<float>(std::min(length, double{kLongestRealStep}));
    // The limit comes before the scale: a frame of 10 seconds at scale 2 adds 5 unscaled seconds
    // and 2/3 of game time, while the wall moves by 10.
    delta = std::min(unscaledDelta, kLongestStep) * scale;
    unscaledElapsed += unscaledDelta;
    elapsed += delta;
    ShiftWall(length);
}

void Clock::SetWall(DateTime now, std::uint64_t seed) {
    setWall_ = now;
    jitter_.Seed(seed);
}

void Clock::ShiftWall(double seconds) {
    if (setWall_)
        setWall_ = setWall_->AddSeconds(seconds);
}

void Clock::BeginAbsence(double seconds) {
    if (!setWall_)
        heldTicks_ = SystemTicks() - static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
}

void Clock::EndAbsence(double seconds) {
    heldTicks_.reset();
    ShiftWall(seconds);
}

DateTime Clock::ReadWall() {
    const std::int64_t source = setWall_ ? setWall_->UnixTicks() : heldTicks_.value_or(SystemTicks());
    const bool wasSetBack = source < lastSourceTicks_;
    const std::int64_t ticks = source + (setWall_ && source != lastSourceTicks_ ? jitter_.Range(0, kJitterTicks) : 0);
    lastSourceTicks_ = source;
    // Each reading is at least one tick after the last, even within a frame: a source of 500 with
    // 30 ticks of jitter reads 530, then 531. Only a source that went back may lower it.
    lastReadTicks_ = wasSetBack ? ticks : std::max(ticks, lastReadTicks_ + 1);
    return DateTime::FromUnixTicks(lastReadTicks_);
}

} // namespace Quorvane

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/date_time.h"
#include "platform/core/random.h"
#include "platform/core/services.h"

namespace Quorvane {

/// The three clocks: scaled game time, unscaled time and the wall. The game reads them through `Time` and `DateTime`.
class Clock {
public:
    /// Game time goes at most this far in a frame, before the scale: a stall slows the game rather than making it jump.
    /// What moves by game time holds at this step and at its double, which hold-to-speed makes of it.
    static constexpr float kLongestStep = 1.0f / 3;
    /// A frame longer than this is a machine that slept or a program that was stopped: the game takes it as going to
    /// the background at the frame before and coming back now, so that what runs through an absence goes by the wall
    /// clock. Well above the second that a slow machine's frame may last, which plays as any other frame.
    static constexpr float kLongestRealStep = 5;
    static constexpr float kFixedStep = 0.02f;

    /// Begins a frame that comes `seconds` after the last. Unscaled time takes its whole length.
    void Advance(double seconds);

    /// Takes the wall off the system's clock: from `now` on it moves with the frames. `seed` varies its last digits,
    /// from which the game seeds its draws.
    void SetWall(DateTime now, std::uint64_t seed);

    /// Moves a wall that was set, forward or back, without a frame.
    void ShiftWall(double seconds);

    /// Until `EndAbsence`, the wall reads as it did at the last frame, before an absence of `seconds` that has already
    /// passed on the machine's clock. A set wall stands there already, since it moves only with the frames.
    void BeginAbsence(double seconds);
    /// The wall reads as it does after the absence: a set wall moves on by `seconds`.
    void EndAbsence(double seconds);

    DateTime ReadWall();

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    double sceneLoadedAt = 0;
    std::uint64_t frame = 0;

private:
    std::optional<DateTime> setWall_;
    /// The machine's clock as it read before an absence, while that is being left.
    std::optional<std::int64_t> heldTicks_;
    RandomGenerator jitter_;
    std::int64_t lastSourceTicks_ = 0;
    std::int64_t lastReadTicks_ = 0;
};

/// All in seconds.
namespace Time {

/// The frame length that the rules moving a thing by a finger's movement in one frame were tuned at. That movement
/// already grows with the frame's length, so multiplying it by the frame's length too would make a slow machine's drag
/// go further for the same way of the finger.
inline constexpr float kFingerFrame = 1.0f / 60;

/// This frame's length in game time.
inline float Delta() {
    return Service<Clock>().delta;
}

inline float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

/// How many frames of `kFingerFrame` this frame stands for, by the real time, as a finger moves: for what rules that
/// were made for such frames build up once a frame.
inline float FingerFrames() {
    return UnscaledDelta() / kFingerFrame;
}

/// Game time since the start.
inline double Elapsed() {
    return Service<Clock>().elapsed;
}

inline double UnscaledElapsed() {
    return Service<Clock>().unscaledElapsed;
}

inline double SinceSceneLoad() {
    return Elapsed() - Service<Clock>().sceneLoadedAt;
}

inline float Scale() {
    return Service<Clock>().scale;
}

/// How fast game time runs, from the next frame on.
inline void SetScale(float scale) {
    Service<Clock>().scale = scale;
}

inline std::uint64_t Frame() {
    return Service<Clock>().frame;
}

/// Takes `seconds` in the fewest equal steps that are no longer than `longest`, while `step` returns true, so that what
/// moves by a rule made for short frames moves alike in long ones.
template <class Step>
void InShortSteps(float seconds, float longest, Step step) {
    const int count = std::max(1, static_cast<int>(std::ceil(seconds / longest)));
    for (int i = 0; i < count && step(seconds / static_cast<float>(count)); ++i) {
    }
}

} // namespace Time
} // namespace Quorvane

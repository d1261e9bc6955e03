/*
 * Turns a time since the start into the values of a tween or the progress of a sequence. PlayTo
 * finds the cycle and the time within it, and then writes one value or plays every step at its own
 * time, nested sequences included.
 */
#include "platform/animation/tween_run.h"

#include <cmath>
#include <limits>

#include "platform/scene/node.h"

namespace Quorvane {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

} // namespace

double TweenRun::TotalSeconds() const {
    // With no length, even an endless tween plays once, as the absolute value of kForever is 1.
    return loops == Tween::kForever && seconds > 0 ? kEndless : delay + seconds * std::abs(loops);
}

void TweenRun::PlayTo(double time) {
    if (!node)
        state = State::Killed;
    if (state != State::Running || time < delay)
        return;

    const bool atEnd = time >= TotalSeconds();
    // With a delay of 1, a length of 2 and 3 loops, time 4.5 is 1.5 seconds into cycle 1. The end,
    // at 7, is set apart because the division would give a fourth cycle at its start.
    const int newCycle = atEnd ? std::abs(loops) - 1 : int((time - delay) / seconds);
    const double timeInCycle = atEnd ? kEndless : std::fmod(time - delay, seconds);
    if (begin)
        PlayChange(newCycle, timeInCycle);
    else
        PlaySequence(newCycle, timeInCycle);

    if (atEnd && state == State::Running && node) {
        state = State::Complete;
        Guarded("the end of a tween", [&] { CallIfSet(onComplete); });
    }
}

void TweenRun::PlayChange(int newCycle, double timeInCycle) {
    if (!apply)
        apply = begin();
    const float share = timeInCycle >= seconds ? 1 : float(timeInCycle / seconds);
    const bool goingBack = repeat == LoopStyle::BackAndForth && newCycle % 2 == 1;
    apply(Eased(ease, goingBack ? 1 - share : share));
}

void TweenRun::PlaySequence(int newCycle, double timeInCycle) {
    if (newCycle != cycle) {
        // Finishes the old cycle first, so steps that a long frame skipped still reach their end
        // and callbacks.
        PlaySteps(kEndless);
        for (const Step& step : steps)
            step.run->Rewind();
        cycle = newCycle;
    }
    PlaySteps(timeInCycle);
}

void TweenRun::PlaySteps(double timeInCycle) {
    // A step's callback may kill this sequence or append to it.
    for (size_t i = 0; i < steps.size() && state == State::Running && node; ++i)
        steps[i].run->PlayTo(timeInCycle - steps[i].startsAt);
}

void TweenRun::Rewind() {
    if (state == State::Killed)
        return;
    state = State::Running;
    elapsed = 0;
    cycle = 0;
    for (const Step& step : steps)
        step.run->Rewind();
}

void TweenRun::KillAllOf(const Ref<Node>& victim) {
    if (node == victim)
        state = State::Killed;
    for (const Step& step : steps)
        step.run->KillAllOf(victim);
}

} // namespace Quorvane

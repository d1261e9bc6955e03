#include "platform/scene/routine.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_run.h"

namespace Quorvane {
namespace {

/// Sixty steps of a sixtieth of a second must make a second, whatever their rounding.
constexpr double kTimeTolerance = 1e-5;

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock())
        run->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    run->WaitFor(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    run->Push(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

RoutineRun::RoutineRun(Component& owner, Routine routine) : owner_(owner) {
    Push(std::move(routine));
}

bool RoutineRun::IsDue(bool atEndOfFrame) const {
    if (IsOver() || !waiting_)
        return false;
    if (atEndOfFrame || wait_.kind == Wait::Kind::EndOfFrame)
        return atEndOfFrame && wait_.kind == Wait::Kind::EndOfFrame;
    if (Time::Frame() == waitingSinceFrame_)
        return false;
    if (wait_.kind == Wait::Kind::Condition)
        return wait_.condition();
    return IsTimeUp();
}

void RoutineRun::Resume() {
    const auto place = [this] { return "routine of " + (owner_ ? owner_->Describe() : "a destroyed component"); };
    EndWait();
    while (!IsOver()) {
        // A wait that counts on from the last and whose moment this frame has passed too ends in it as well, so that
        // a row of waits shorter than a frame lasts their sum, not a frame each.
        if (waiting_ && !(countsOn_ && IsTimeUp()))
            return;
        if (waiting_)
            EndWait();
        Guarded(place, [this] { ResumeInnermost(); });
    }
}

bool RoutineRun::IsTimeUp() const {
    return Time::Elapsed() + kTimeTolerance >= wakeAt_;
}

void RoutineRun::EndWait() {
    // A wait for time ends within the frame that passes its moment. The next wait counts from that moment, so that a
    // row of waits lasts their sum however long the frames are; a wait for the next frame hands on no moment.
    const bool waitedForTime = wait_.kind == Wait::Kind::GameTime && wait_.seconds > 0;
    resumedFrom_ = waitedForTime ? std::optional(std::min(wakeAt_, Time::Elapsed())) : std::nullopt;
    waiting_ = false;
}

void RoutineRun::ResumeInnermost() {
    const auto frame = stack_.back().frame_;
    frame.resume();
    if (!frame.done())
        return;
    const std::exception_ptr error = frame.promise().error;
    stack_.pop_back();
    if (error) {
        Stop();
        std::rethrow_exception(error);
    }
}

void RoutineRun::WaitFor(Wait wait) {
    wait_ = std::move(wait);
    countsOn_ = resumedFrom_ && wait_.kind == Wait::Kind::GameTime && wait_.seconds > 0;
    wakeAt_ = std::exchange(resumedFrom_, std::nullopt).value_or(Time::Elapsed()) + wait_.seconds;
    waitingSinceFrame_ = Time::Frame();
    waiting_ = true;
}

void RoutineRun::Push(Routine routine) {
    routine.frame_.promise().run = this;
    stack_.push_back(std::move(routine));
}

} // namespace Quorvane

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace Quorvane {

class Component;

/// A started routine, with the routines that it is running in its place and what it waits for.
class RoutineRun {
public:
    RoutineRun(Component& owner, Routine routine);

    bool IsOver() const { return stopped_ || stack_.empty(); }
    bool IsDue(bool atEndOfFrame) const;

    /// Runs to the next wait. An error ends the run and is logged.
    void Resume();

    /// The frames are freed with the run, never here: one of them may be running.
    void Stop() { stopped_ = true; }

    void WaitFor(Wait wait);
    void Push(Routine routine);

private:
    void ResumeInnermost();
    bool IsTimeUp() const;
    void EndWait();

    Ref<Component> owner_;
    std::vector<Routine> stack_;
    Wait wait_;
    double wakeAt_ = 0;
    /// While a routine runs on from a wait for time, the moment that the wait ended: the next wait counts from there.
    std::optional<double> resumedFrom_;
    /// The wait is for time and counts from the end of the last.
    bool countsOn_ = false;
    std::uint64_t waitingSinceFrame_ = 0;
    bool waiting_ = false;
    bool stopped_ = false;
};

} // namespace Quorvane

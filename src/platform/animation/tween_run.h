#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/tween.h"

namespace Quorvane {

/// The state behind a `Tween` handle: one change, or a sequence of other runs.
struct TweenRun {
    using Apply = std::function<void(float share)>;

    enum class State { Running, Complete, Killed };

    struct Step {
        double startsAt;
        std::shared_ptr<TweenRun> run;
    };

    /// With its delay and all its loops.
    double TotalSeconds() const;
    /// Brings it to `time` seconds after its start. Time only goes forward, until `Rewind`.
    void PlayTo(double time);
    void Rewind();
    void KillAllOf(const Ref<Node>& victim);

    Ref<Node> node;
    /// Reads the starting value, and gives what writes the values from there on. A sequence has none.
    std::function<Apply()> begin;
    Apply apply;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    double seconds = 0;
    int loops = 1;
    LoopStyle repeat = LoopStyle::Restart;

    std::vector<Step> steps;
    double lastAppendedAt = 0;

    State state = State::Running;
    bool isStep = false;
    double elapsed = 0;
    int cycle = 0;

private:
    void PlayChange(int newCycle, double timeInCycle);
    void PlaySequence(int newCycle, double timeInCycle);
    void PlaySteps(double timeInCycle);
};

} // namespace Quorvane

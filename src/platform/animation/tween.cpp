/*
 * Makes tweens and steps them once a frame. Each factory gives Start a `begin` function, which
 * runs when the tween first acts, reads the starting value and returns the function that writes
 * the later ones. The system's `runs` own the state and a handle only points to it weakly, so
 * editing a tween that has ended and been dropped does nothing. Joining a tween to a sequence
 * hands it over: the sequence shares its ownership and plays it from then on.
 */
#include "platform/animation/tween.h"

#include <numbers>

#include "platform/animation/spline.h"
#include "platform/animation/tint.h"
#include "platform/animation/tween_run.h"
#include "platform/scene/layout_rect.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// Owns and steps every tween that is not a step of a sequence.
class TweenSystem final : public System {
public:
    TweenSystem() : System(FramePhase::Tweens) {}

    void Step() override {
        // Those that callbacks start meanwhile wait for the next frame.
        const size_t count = runs.size();
        // Goes by index, since a callback that starts a tween may make the vector reallocate.
        for (size_t i = 0; i < count; ++i) {
            if (!runs[i]->isStep)
                Advance(*runs[i]);
        }
        // A step leaves this list but lives on, because Join has given its sequence a share of it.
        std::erase_if(runs, [](const auto& run) { return run->isStep || run->state != TweenRun::State::Running; });
    }

    std::vector<std::shared_ptr<TweenRun>> runs;

private:
    static void Advance(TweenRun& run) {
        // Cleared only when the body runs to its end, so a tween cut short by an exception is
        // killed and does not fail again every frame.
        bool failed = true;
        Guarded("a tween", [&] {
            run.elapsed += Time::Delta();
            run.PlayTo(run.elapsed);
            failed = false;
        });
        if (failed)
            run.state = TweenRun::State::Killed;
    }
};

} // namespace

template <class Begin>
Tween Tween::Start(Ref<Node> node, float seconds, Begin begin) {
    const auto run = std::make_shared<TweenRun>();
    run->node = node;
    // A tween of no length is at its end as soon as its delay is over, so PlayTo never divides by
    // 0.
    run->seconds = std::max(seconds, 0.0f);
    run->begin = std::move(begin);
    Service<TweenSystem>().runs.push_back(run);
    return Tween(run);
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto run = run_.lock())
        change(*run);
    return *this;
}

Tween Tween::Move(Ref<Node> node, Vec3 worldPosition, float seconds) {
    return Start(node, seconds, [=] {
        return [=, from = node->Position()](float share) { node->SetPosition(glm::mix(from, worldPosition, share)); };
    });
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 localPosition, float seconds) {
    return Start(node, seconds, [=] {
        const Vec3 from = node->LocalPosition();
        return [=](float share) { node->SetLocalPosition(glm::mix(from, localPosition, share)); };
    });
}

Tween Tween::MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds) {
    // `mutable` lets the function put the node's position in front of its own copy of the points.
    // PlayChange calls it once and keeps the result, so a rewound tween follows the same curve.
    return Start(node, seconds, [node, points = std::move(points)]() mutable {
        points.insert(points.begin(), node->Position());
        return [node, spline = Spline(points)](float share) { node->SetPosition(spline.At(share)); };
    });
}

Tween Tween::Scale(Ref<Node> node, Vec3 localScale, float seconds) {
    return Start(node, seconds, [=] {
        return [=, from = node->LocalScale()](float share) { node->SetLocalScale(glm::mix(from, localScale, share)); };
    });
}

Tween Tween::Scale(Ref<Node> node, float localScale, float seconds) {
    return Scale(node, Vec3(localScale), seconds);
}

Tween Tween::Rotate(Ref<Node> node, Quat localRotation, float seconds) {
    return Start(node, seconds, [=] {
        const Quat from = node->LocalRotation();
        return [=](float share) { node->SetLocalRotation(glm::slerp(from, localRotation, share)); };
    });
}

Tween Tween::RotateBy(Ref<Node> node, Vec3 degrees, float seconds) {
    return Start(node, seconds, [=] {
        const Quat from = node->LocalRotation();
        // Scales the angles instead of blending two rotations, which would lose whole turns: of
        // 720 degrees, a share of 0.25 has made 180.
        return [=](float share) { node->SetLocalRotation(from * FromEuler(degrees * share)); };
    });
}

Tween Tween::Resize(Ref<Node> node, Vec2 size, float seconds) {
    return Start(node, seconds, [=] {
        const Ref<LayoutRect> rect = node->Layout();
        return [=, from = rect->Size()](float share) { rect->SetSize(glm::mix(from, size, share)); };
    });
}

Tween Tween::Fade(Ref<Node> node, float alpha, float seconds) {
    return Start(node, seconds, [=] {
        // Made once, when the fade first acts, so pictures added below the node later are not
        // faded.
        const Tint tint(*node);
        return [=, from = tint.Alpha()](float share) { tint.SetAlpha(glm::mix(from, alpha, share)); };
    });
}

Tween Tween::ShakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings) {
    const auto begin = [=] {
        return [=, rest = node->LocalScale()](float share) {
            // Each swing is half a sine wave. With 4 swings the first peak is at a share of 0.125,
            // with 0.875 of the strength, and the next at 0.375, the other way, with 0.625.
            const float swing = std::sin(share * float(swings) * std::numbers::pi_v<float>);
            node->SetLocalScale(rest + strength * swing * (1 - share));
        };
    };
    return Start(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Sequence(Ref<Node> owner) {
    // The null `begin` is what marks a sequence for PlayTo. Its length grows from 0 as steps join.
    return Start(owner, 0, nullptr);
}

Tween Tween::Append(const Tween& step) const {
    // Moves the joining point to the present end. Appending steps of 2 and 3 seconds and then
    // joining one of 4 starts them at 0, 2 and 2 and makes the sequence 6 seconds long.
    return Edit([](TweenRun& sequence) { sequence.lastAppendedAt = sequence.seconds; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
    return Edit([run = step.run_.lock()](TweenRun& sequence) {
        if (!run)
            return;
        run->isStep = true;
        sequence.steps.push_back({sequence.lastAppendedAt, run});
        // The step's length is read only here. An endless step makes the sequence endless too.
        sequence.seconds = std::max(sequence.seconds, sequence.lastAppendedAt + run->TotalSeconds());
    });
}

Tween Tween::AppendCall(Action action) const {
    // An empty sequence completes as soon as its turn comes, so its completion serves as the call.
    return Edit([&](TweenRun& sequence) { Append(Sequence(sequence.node).OnComplete(std::move(action))); });
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenRun& run) { run.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopStyle repeat) const {
    return Edit([&](TweenRun& run) {
        run.loops = count == kForever ? kForever : std::max(count, 1);
        run.repeat = repeat;
    });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenRun& run) { run.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto run = run_.lock();
    // The node is checked too, as a run is marked killed only when it is next played.
    return run && run->state == TweenRun::State::Running && run->node;
}

void Tween::KillAllOf(Ref<Node> node) {
    // This only marks runs and leaves their removal to Step, so a callback may call it while Step
    // goes through the list.
    for (const auto& run : Service<TweenSystem>().runs)
        run->KillAllOf(node);
}

void Tween::RestartAll() {
    for (const auto& run : Service<TweenSystem>().runs) {
        if (run->state == TweenRun::State::Running)
            run->Rewind();
    }
}

} // namespace Quorvane

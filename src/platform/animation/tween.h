#pragma once

#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace Quorvane {

class Node;
struct TweenRun;

enum class LoopStyle { Restart, BackAndForth };

/// A change of a node over some seconds of game time. It starts by itself, so the handle may be dropped:
///
///     Tween::Move(coin, counter, 1).SetEase(Ease::Linear).OnComplete([coin] { coin->Destroy(); });
///
/// It takes its starting value when it first acts, eases out (`Ease::OutQuad`) unless told otherwise, goes on while
/// its node is inactive and ends, without completing, when the node is gone. It never completes inside the call that
/// makes it, even when it takes no time.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 localPosition, float seconds);
    /// From where the node is, along a smooth curve through points of the world.
    static Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 localScale, float seconds);
    static Tween Scale(Ref<Node> node, float localScale, float seconds);
    /// The shortest way to a local rotation.
    static Tween Rotate(Ref<Node> node, Quat localRotation, float seconds);
    /// Adds angles about the node's own axes, however many turns they make.
    static Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds);
    /// Of the node's `LayoutRect`.
    static Tween Resize(Ref<Node> node, Vec2 size, float seconds);
    /// Changes what the node shows: see `Tint`.
    static Tween Fade(Ref<Node> node, float alpha, float seconds);
    /// Swings the scale about its value, ever less, and ends on it.
    static Tween ShakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings);

    /// An empty row of tweens, to be filled at once. It ends with `owner`, but outlasts the nodes of its steps.
    static Tween Sequence(Ref<Node> owner);
    /// A step after all earlier ones. Set the step's delay and loops first.
    Tween Append(const Tween& step) const;
    /// A step that begins together with the last appended one.
    Tween Join(const Tween& step) const;
    Tween AppendCall(Action action) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `kForever`. Going back counts as a time.
    Tween SetLoops(int count, LoopStyle repeat = LoopStyle::Restart) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Kills the tweens and sequences of this node, also where they are steps of a sequence.
    static void KillAllOf(Ref<Node> node);
    /// Plays every running tween again from its starting value, delay included.
    static void RestartAll();

private:
    explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

    template <class Begin>
    static Tween Start(Ref<Node> node, float seconds, Begin begin);
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenRun> run_;
};

} // namespace Quorvane

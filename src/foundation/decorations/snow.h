#pragma once

#include <functional>
#include <queue>

#include "platform/scene/component.h"

namespace Quorvane {

/// One snowflake on the canvas.
class SonwDrop final : public Component {
public:
    /// Starts somewhere in the screen's upper half, raised by `offset`, and falls to its bottom edge.
    void Fall(int offset);

    std::function<void(Ref<Node>)> onDorpComplete;

private:
    void OnStart() override;
};

/// Lets it snow on the canvas. Flakes that have landed are used again.
class SonwCortoller final : public Component {
public:
    /// The flake to copy, which has a `SonwDrop`.
    Ref<Node> sonw;

    COMPONENT_FIELDS(Component, sonw)

private:
    void OnStart() override;
    void Update() override;

    Routine KeepSnowing();
    void Spawn(int offset);
    Ref<Node> TakeFlake();
    void Return(Ref<Node> flake);

    std::queue<Ref<Node>> sonwQueue;
    /// The flakes of the first flurry that have been made.
    int StartCounts = 0;
};

} // namespace Quorvane

#pragma once

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "support/world_test.h"

namespace Quorvane {

/// A fixture with one finger, whose points are measured from the middle of the screen.
class TouchTest : public WorldTest {
protected:
    static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.0f; }

    /// A canvas that holds these widgets.
    Ref<Node> SpawnCanvas(const std::string& widgets) {
        return Spawn("<Canvas name='Canvas'>" + widgets + "</Canvas>");
    }

    void Press(Vec2 point) {
        at_ = point;
        input.PointerDown(0, OnScreen(point));
        Frames(1);
    }

    void SlideTo(Vec2 point, int frames = 10) {
        for (int left = frames; left > 0; --left) {
            at_ += (point - at_) / static_cast<float>(left);
            input.PointerMove(0, OnScreen(at_));
            Frames(1);
        }
    }

    void Lift() {
        input.PointerUp(0, OnScreen(at_));
        Frames(1);
    }

    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }

    /// Rests before it lifts, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        SlideTo(to);
        RunFor(0.5);
        Lift();
    }

    Input& input = Service<Input>();

private:
    Vec2 at_{0};
};

} // namespace Quorvane

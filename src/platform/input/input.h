#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/input/finger.h"
#include "platform/scene/world.h"

namespace Quorvane {

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Whether fingers that began over a widget, or are over one, count.
enum class OverUi { Include, Skip };

/// The service for fingers, the wheel and the keyboard. The window or a script feeds it at any time, and the game
/// hears of it at the start of the next frame: `Service<Input>().fingerTap.Add(this, &Hall::HandleFingerTap)`.
class Input final : public System {
public:
    /// How far a finger may stray, in screen units, and how long it may rest, and still be a tap.
    static constexpr float kTapReach = 24;
    static constexpr float kLongestTap = 1;

    Input() : System(FramePhase::Input) {}

    // Feeding. A finger's down, moves and up are never heard in one frame, so a tap takes two frames.

    void PointerDown(int id, Vec2 position);
    /// Ignored for a pointer that is not down.
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    /// Scrolls the list under the mouse; over the scene it is a pinch. Positive notches are away from the player.
    void Wheel(Vec2 position, float notches);
    /// As if two fingers on the scene had spread to `factor` times their distance.
    void Pinch(float factor);
    void PressKey(Key key);
    void TypeText(std::string text);
    /// The unfinished text of the input method; empty when there is none.
    void Compose(std::string text);

    // Asking

    /// Oldest first. One that is lifted in this frame is still among them.
    std::span<const Finger> Fingers() const { return fingers_; }
    /// The finger, when exactly one counts; otherwise null. It is good for this frame.
    const Finger* OnlyFinger(OverUi overUi = OverUi::Include) const;
    /// The last distance between two fingers on the scene over their present one: below 1 while they spread, and
    /// exactly 1 without a pinch.
    float PinchRatio() const;
    bool IsOverUi(Vec2 position) const { return uiHitTest && uiHitTest(position); }

    void Step() override;

    Event<const Finger&> fingerDown;
    /// In every frame from its first to the one before it is lifted.
    Event<const Finger&> fingerHeld;
    Event<const Finger&> fingerUp;
    /// After `fingerUp`, also over a widget.
    Event<const Finger&> fingerTap;
    Event<Vec2, float> wheelOverUi;
    Event<Key> keyPressed;
    Event<const std::string&> textTyped;
    Event<const std::string&> textComposed;

    /// Set by the canvas.
    std::function<bool(Vec2)> uiHitTest;
    /// The screen rectangle of the text that is being edited. The window takes text input only while there is one.
    std::optional<Rect> editedArea;

private:
    enum class Motion { Down, Move, Up };

    struct PointerChange {
        Motion motion;
        int id;
        Vec2 position;
    };

    /// False when the change has to wait for the next frame.
    bool Apply(const PointerChange& change);
    void AgeFingers();
    void Announce(const Finger& finger);
    std::vector<const Finger*> FingersThatCount(OverUi overUi) const;

    std::deque<PointerChange> pointerChanges_;
    /// What was fed besides pointers.
    std::vector<Action> deliveries_;
    std::vector<Finger> fingers_;
    /// Fingers from this index on came down in this frame.
    std::size_t firstNewFinger_ = 0;
    float fedPinchRatio_ = 1;
};

} // namespace Quorvane

/*
 * Queues whatever is fed between frames and turns it into finger state and events once a frame, in
 * Step. Pointer changes wait in one queue, everything else in another as closures, which run
 * first. Step then ages the fingers, applies pointer changes until one has to wait, refreshes the
 * flags of all fingers and only then raises their events. The queries read the same finger list.
 */
#include "platform/input/input.h"

namespace Quorvane {
namespace {

constexpr float kSpreadPerNotch = 1.12f;

} // namespace

void Input::PointerDown(int id, Vec2 position) {
    pointerChanges_.push_back({Motion::Down, id, position});
}

void Input::PointerMove(int id, Vec2 position) {
    pointerChanges_.push_back({Motion::Move, id, position});
}

void Input::PointerUp(int id, Vec2 position) {
    // The move goes first, so that the finger reaches its last position while it is still down. If
    // that changes its position, Apply holds the lift back for a frame.
    PointerMove(id, position);
    pointerChanges_.push_back({Motion::Up, id, position});
}

void Input::Wheel(Vec2 position, float notches) {
    deliveries_.push_back([this, position, notches] {
        // Decided on delivery, not on feeding. Over the scene, two notches away from the player
        // divide the ratio by 1.12 * 1.12, which gives about 0.8, as if two fingers had spread.
        if (IsOverUi(position))
            wheelOverUi.Raise(position, notches);
        else
            fedPinchRatio_ /= std::pow(kSpreadPerNotch, notches);
    });
}

void Input::Pinch(float factor) {
    if (factor > 0)
        deliveries_.push_back([this, factor] { fedPinchRatio_ /= factor; });
}

void Input::PressKey(Key key) {
    deliveries_.push_back([this, key] { keyPressed.Raise(key); });
}

void Input::TypeText(std::string text) {
    deliveries_.push_back([this, text = std::move(text)] { textTyped.Raise(text); });
}

void Input::Compose(std::string text) {
    deliveries_.push_back([this, text = std::move(text)] { textComposed.Raise(text); });
}

const Finger* Input::OnlyFinger(OverUi overUi) const {
    const auto fingers = FingersThatCount(overUi);
    return fingers.size() == 1 ? fingers.front() : nullptr;
}

float Input::PinchRatio() const {
    const auto fingers = FingersThatCount(OverUi::Skip);
    if (fingers.size() != 2)
        return fedPinchRatio_;
    // Fingers that go from 100 to 125 units apart give 0.8, on top of what the wheel or a script
    // fed. Two fingers at one point have no usable ratio, so a distance of zero leaves them out.
    const float before = glm::distance(fingers[0]->lastPosition, fingers[1]->lastPosition);
    const float now = glm::distance(fingers[0]->position, fingers[1]->position);
    return before > 0 && now > 0 ? fedPinchRatio_ * before / now : fedPinchRatio_;
}

std::vector<const Finger*> Input::FingersThatCount(OverUi overUi) const {
    std::vector<const Finger*> counted;
    for (const Finger& finger : fingers_) {
        if (overUi == OverUi::Include || !(finger.overUi || finger.beganOverUi))
            counted.push_back(&finger);
    }
    return counted;
}

void Input::Step() {
    // Reset before the deliveries, which divide it by their factors. The queue is swapped out
    // before it runs, so input fed by a handler waits for the next frame instead of disturbing the
    // loop.
    fedPinchRatio_ = 1;
    // Before the fingers, so that a tap that ends an edit comes after the last of its letters.
    for (const Action& deliver : std::exchange(deliveries_, {}))
        deliver();

    AgeFingers();
    // Stops at the first change that has to wait, even if later ones belong to other fingers, so
    // that the order of feeding is kept.
    while (!pointerChanges_.empty() && Apply(pointerChanges_.front()))
        pointerChanges_.pop_front();

    // Ask before anyone hears: the tap that closes a window must not also reach the scene behind it.
    for (Finger& finger : fingers_) {
        finger.overUi = IsOverUi(finger.position);
        finger.accompanied |= fingers_.size() > 1;
    }
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (i >= firstNewFinger_)
            fingerDown.Raise(fingers_[i]);
        Announce(fingers_[i]);
    }
}

void Input::AgeFingers() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
    for (Finger& finger : fingers_) {
        finger.lastPosition = finger.position;
        finger.age += Time::UnscaledDelta();
    }
    // Taken after the erasure, so that it counts only the fingers that were already down.
    firstNewFinger_ = fingers_.size();
}

bool Input::Apply(const PointerChange& change) {
    const auto finger = std::ranges::find(fingers_, change.id, &Finger::id);
    if (finger == fingers_.end()) {
        if (change.motion == Motion::Down) {
            fingers_.push_back({.id = change.id,
                                .position = change.position,
                                .lastPosition = change.position,
                                .startPosition = change.position,
                                .beganOverUi = IsOverUi(change.position)});
        }
        return true;
    }
    // A tap fed at once as down, move and up comes down in one frame and takes the rest in the
    // next. If that move shifts the finger, the up waits for one frame more.
    if (finger->lifted || static_cast<std::size_t>(finger - fingers_.begin()) >= firstNewFinger_)
        return false;
    if (change.motion == Motion::Up) {
        finger->lifted = finger->position == finger->lastPosition;
        return finger->lifted;
    }
    // A second Down for a finger that is already down also ends here and counts as a move.
    finger->position = change.position;
    finger->dragged |= glm::distance(finger->position, finger->startPosition) > kTapReach;
    return true;
}

void Input::Announce(const Finger& finger) {
    if (!finger.lifted) {
        fingerHeld.Raise(finger);
        return;
    }
    fingerUp.Raise(finger);
    if (!finger.dragged && !finger.accompanied && finger.age <= kLongestTap)
        fingerTap.Raise(finger);
}

} // namespace Quorvane

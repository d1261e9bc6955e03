/*
 * Drives one channel of a node and smooths the change when its source of values switches. In each
 * step any Drive calls come first and Commit follows; Commit clears the driven mark, so a step
 * without Drive falls back to the rest value. Values travel as a Vec4 whatever the channel, which
 * lets comparison and fading be shared, while ReadRest and Write translate to and from the node.
 */
#include "platform/animation/animated_property.h"

#include <stdexcept>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr float kFullTurn = 360;

// Returns a reference to the component's own pointer, so that Write can assign through it. A
// SpriteRenderer takes precedence over an Image.
std::shared_ptr<Sprite>& SpriteOf(const Node& node) {
    if (const Ref<SpriteRenderer> renderer = node.GetComponent<SpriteRenderer>())
        return renderer->sprite;
    if (const Ref<Image> image = node.GetComponent<Image>())
        return image->sprite;
    throw std::invalid_argument(fmt::format("{} shows no sprite", node.Path()));
}

/// Most cut-out parts only turn in their plane, which takes a third of the work.
Quat Turn(Vec3 degrees) {
    if (degrees.x != 0 || degrees.y != 0)
        return FromEuler(degrees);
    // A turn about z alone has the quaternion (cos of half, 0, 0, sin of half): 90 degrees gives
    // about (0.707, 0, 0, 0.707).
    const float half = glm::radians(degrees.z) / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

} // namespace

AnimatedProperty::AnimatedProperty(Node& node, ClipChannel channel) : node_(node), channel_(channel) {
    // With written_ equal to the rest value, a property that is never driven writes nothing to its
    // node.
    rest_ = written_ = ReadRest();
}

Vec4 AnimatedProperty::ReadRest() {
    const Node& node = *node_;
    switch (channel_) {
    case ClipChannel::Position:
        if (const Ref<LayoutRect> rect = node.Layout())
            return {rect->AnchoredPosition(), 0, 0};
        return {node.LocalPosition(), 0};
    case ClipChannel::Rotation:
        // Rotation keys are turns on top of this one, so the rest value itself is zero degrees.
        restRotation_ = node.LocalRotation();
        return Vec4(0);
    case ClipChannel::Scale:
        return {node.LocalScale(), 0};
    case ClipChannel::Size:
        return {node.Layout()->Size(), 0, 0};
    case ClipChannel::Hue:
    case ClipChannel::Alpha:
        tint_ = Tint(node);
        return channel_ == ClipChannel::Hue ? Vec4(tint_.Hue(), 0) : Vec4(tint_.Alpha(), 0, 0, 0);
    case ClipChannel::Fill:
        return {node.GetComponent<Image>()->fillAmount, 0, 0, 0};
    case ClipChannel::Active:
        return {node.IsActive() ? 1 : 0, 0, 0, 0};
    case ClipChannel::Sprite:
        restSprite_ = SpriteOf(node);
        break;
    }
    return Vec4(0);
}

void AnimatedProperty::Drive(Vec4 key) {
    driven_ = true;
    // The key's w says how much of the rest position to add. With a rest x of 100 and a key x of
    // 20, w = 1 gives 120 and w = 0 gives 20. Scale keys multiply instead: 2 on a rest scale of
    // 1.5 gives 3.
    if (channel_ == ClipChannel::Position)
        value_ = Vec4(Vec3(key + rest_ * key.w), 0);
    else
        value_ = channel_ == ClipChannel::Scale ? key * rest_ : key;
}

void AnimatedProperty::Drive(const std::shared_ptr<Sprite>& sprite) {
    driven_ = true;
    sprite_ = sprite;
    value_.x = 1; // unlike the rest value, so that the return to the first sprite is written too
}

// Measured from what was last written, including the remains of an earlier fade, so a new fade
// starts without a leap. Rotation takes the short way round: from 350 to 10 the jump is 340 - 360
// = -20, not 340. Switches and sprites cannot be blended, so they have no jump.
Vec4 AnimatedProperty::JumpTo(Vec4 value) const {
    const Vec4 jump = written_ - value;
    switch (channel_) {
    case ClipChannel::Rotation:
        return jump - glm::round(jump / kFullTurn) * kFullTurn;
    case ClipChannel::Active:
    case ClipChannel::Sprite:
        return Vec4(0);
    default:
        return jump;
    }
}

void AnimatedProperty::Commit(bool fadeBegins, float fadeLeft) {
    const bool driven = std::exchange(driven_, false);
    if (!driven) {
        value_ = rest_;
        sprite_ = restSprite_;
    }
    if (fadeBegins)
        jump_ = JumpTo(value_);
    // At a fadeLeft of 1 the old value still shows, at 0 the new one. From 10 to 30 the jump is
    // -20, so with 0.25 left the result is 30 - 5 = 25.
    const Vec4 value = value_ + jump_ * fadeLeft;
    // A driven sprite keeps the same value_ from frame to frame, so the comparison below cannot
    // notice a new picture and the write is forced. After Distrust, equality with written_ proves
    // nothing about the node either.
    const bool mustWrite = driven && (!trusted_ || channel_ == ClipChannel::Sprite);
    if (!node_ || (value == written_ && !mustWrite))
        return;
    written_ = value;
    trusted_ = true;
    Write(value);
}

void AnimatedProperty::Write(Vec4 value) const {
    Node& node = *node_;
    switch (channel_) {
    case ClipChannel::Position:
        if (const Ref<LayoutRect> rect = node.Layout())
            return rect->SetAnchoredPosition(value);
        return node.SetLocalPosition(value);
    case ClipChannel::Rotation:
        return node.SetLocalRotation(restRotation_ * Turn(value));
    case ClipChannel::Scale:
        return node.SetLocalScale(Vec3(value));
    case ClipChannel::Size:
        return node.Layout()->SetSize(value);
    case ClipChannel::Hue:
        return tint_.SetHue(value);
    case ClipChannel::Alpha:
        return tint_.SetAlpha(value.x);
    case ClipChannel::Fill:
        node.GetComponent<Image>()->fillAmount = value.x;
        return;
    case ClipChannel::Active:
        return node.SetActive(value.x != 0);
    case ClipChannel::Sprite:
        SpriteOf(node) = sprite_;
        return;
    }
}

} // namespace Quorvane

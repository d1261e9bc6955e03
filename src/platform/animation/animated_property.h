#pragma once

#include <memory>

#include "platform/animation/animation_clip.h"
#include "platform/animation/tint.h"

namespace Quorvane {

/// One channel of one node, with the value that it had before any clip touched it and returns to when none does.
class AnimatedProperty {
public:
    /// Throws when the node has nothing that the channel could change.
    AnimatedProperty(Node& node, ClipChannel channel);

    bool Is(const Node& node, ClipChannel channel) const { return channel_ == channel && node_.Get() == &node; }

    /// Gives the value for this step. The last call before `Commit` wins.
    void Drive(Vec4 key);
    void Drive(const std::shared_ptr<Sprite>& sprite);

    /// Writes this step's value to the node. When a fade begins, the jump from the last step's value is remembered;
    /// `fadeLeft` is the share of that jump still to be held back.
    void Commit(bool fadeBegins, float fadeLeft);

    /// Others may have changed the node since: the next driven value is written even if it is the same.
    void Distrust() { trusted_ = false; }

private:
    Vec4 ReadRest();
    Vec4 JumpTo(Vec4 value) const;
    void Write(Vec4 value) const;

    Ref<Node> node_;
    ClipChannel channel_;
    bool driven_ = false;
    bool trusted_ = false;
    Vec4 rest_{0};
    Vec4 value_{0};
    Vec4 written_{0};
    Vec4 jump_{0};
    Quat restRotation_ = kNoRotation;
    Tint tint_;
    std::shared_ptr<Sprite> restSprite_;
    std::shared_ptr<Sprite> sprite_;
};

} // namespace Quorvane

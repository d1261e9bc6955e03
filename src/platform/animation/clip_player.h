#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// What an animator and a skeleton have in common: clips, from a controller or written in place, that play on
/// numbered layers. A higher layer plays over the lower ones, a finished clip holds its last pose, and what no clip
/// touches goes back to rest. Disabling the component freezes the pose. A clip's events go to `Component::OnMessage`
/// on this node.
class ClipPlayer : public Component {
public:
    const AnimationClips& GetClips() const { return controller_ ? controller_->clips : clips_; }

    /// Moves the clips on and poses the nodes. Every running player gets this call once a frame.
    void Animate(float seconds);

    /// What the layer plays, or played last. Null when it has played nothing.
    const AnimationClip* ClipOn(int layer) const;

    /// 0 stands still, 2 plays twice as fast.
    float speed = 1;
    /// Seconds over which the jump from one clip to the next is smoothed.
    float fade = 0.1f;

    COMPONENT_FIELDS(Component, controller_, clips_, speed, fade)

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called first in each step.
    virtual void ChooseClips() {}
    /// Called each time the clip of a layer reaches its end.
    virtual void OnClipEnd(int layer) = 0;

    /// Throws when there is none of that name.
    const std::shared_ptr<AnimationClip>& ClipNamed(std::string_view name) const;
    void StartClip(int layer, std::shared_ptr<AnimationClip> clip, bool loop, float time = 0);
    void StopClips();
    bool IsMoving(int layer) const { return ClipOn(layer) && !layers_[layer].finished; }

    std::shared_ptr<AnimationController> controller_;

private:
    struct Playback {
        std::shared_ptr<AnimationClip> clip;
        bool loop = false;
        float time = 0;
        size_t nextCue = 0;
        bool finished = false;
        bool bound = false;
        std::vector<int> properties; ///< For each of the clip's motions, an index into `properties_`.
    };

    void Advance(int layer, float seconds);
    void CollectCues(Playback& playback);
    void Bind(Playback& playback);
    int PropertyFor(const std::string& path, ClipChannel channel);
    void Pose(float seconds);

    AnimationClips clips_;
    std::vector<Playback> layers_;
    std::vector<AnimatedProperty> properties_;
    std::vector<std::string> dueMessages_;
    float fadeSecondsLeft_ = 0;
    bool clipsChanged_ = false;
    bool canFade_ = false;
    bool poseIsStale_ = false;
};

} // namespace Quorvane

#pragma once

#include <string_view>

#include "platform/animation/clip_player.h"

namespace Quorvane {

/// Plays one clip at a time on each layer, chosen by what code sets; the choice is made at the next animation step.
///
/// A layer begins with its first clip, again whenever the node is shown anew. It goes to a clip when that clip's name
/// is set as a trigger, or when the clip's `when` becomes the first of the layer that holds. At its end a clip goes on
/// to the one that its `then` names.
class Animator final : public ClipPlayer {
public:
    /// Starts afresh with other clips.
    void SetController(std::shared_ptr<AnimationController> controller);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

    /// Asks for the clip of this name, from any state. Throws when there is none.
    void SetTrigger(std::string_view name) { Play(name); }
    /// Takes back a trigger that has not acted yet.
    void ResetTrigger(std::string_view name);
    /// As a trigger, but from a share of the clip's length on.
    void Play(std::string_view name, float startShare = 0);

    /// Of the clip on layer 0. Right after a trigger this is still the clip before it.
    float StateLength() const;
    std::string_view StateName() const;

private:
    struct Request {
        std::shared_ptr<AnimationClip> clip;
        float time;
    };

    void OnDisable() override;
    void ChooseClips() override;
    void OnClipEnd(int layer) override;

    void Restart();
    void EnterFirstClips();
    void FollowConditions();
    void Enter(const std::shared_ptr<AnimationClip>& clip, float time = 0);
    const AnimationClip* State() const;

    AnimationParameters parameters_;
    std::vector<Request> requests_;
    /// For each layer, the clip whose condition held at the last look.
    std::vector<const AnimationClip*> held_;
    bool started_ = false;
    bool parametersChanged_ = false;
};

} // namespace Quorvane

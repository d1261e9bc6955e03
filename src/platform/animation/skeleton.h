#pragma once

#include <string>
#include <string_view>

#include "platform/animation/clip_player.h"

namespace Quorvane {

/// A cut-out figure: the images or sprites below this node, moved by clips that code plays on numbered tracks.
/// Clips are given by name or by their place in the list; one that does not exist throws.
class Skeleton final : public ClipPlayer {
public:
    enum Playing { Once, Looping };

    int ClipCount() const { return int(GetClips().size()); }
    float Duration(std::string_view name) const { return ClipNamed(name)->length; }
    float Duration(int index) const { return ClipAt(index)->length; }

    /// Replaces what the track plays and has queued.
    void Play(int track, std::string_view name, Playing playing) { Play(track, ClipNamed(name), playing); }
    void Play(int track, int index, Playing playing) { Play(track, ClipAt(index), playing); }

    /// Plays after the track's other clips; one that loops gives way when it comes round.
    void Queue(int track, std::string_view name, Playing playing) { Queue(track, ClipNamed(name), playing); }
    void Queue(int track, int index, Playing playing) { Queue(track, ClipAt(index), playing); }

    /// Empties every track, which brings the figure back to rest.
    void Reset();

    /// Gives the whole figure one place in the scene's painting order.
    void SetSortingOrder(int order);

    COMPONENT_FIELDS(ClipPlayer, play_)

private:
    struct Queued {
        int track;
        std::shared_ptr<AnimationClip> clip;
        Playing playing;
    };

    void OnCreate() override;
    void OnClipEnd(int track) override;

    const std::shared_ptr<AnimationClip>& ClipAt(int index) const;
    void Play(int track, const std::shared_ptr<AnimationClip>& clip, Playing playing);
    void Queue(int track, const std::shared_ptr<AnimationClip>& clip, Playing playing);

    /// A clip that starts by itself on track 0, and loops if it says so.
    std::string play_;
    std::vector<Queued> queue_;
};

} // namespace Quorvane

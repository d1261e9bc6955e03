/*
 * Lets code play and queue clips on the tracks of a figure, which are the layers of ClipPlayer.
 * Play starts a clip at once and drops what its track had queued. Queue waits for OnClipEnd, which
 * ClipPlayer calls at the end of a clip or of each round.
 */
#include "platform/animation/skeleton.h"

#include <stdexcept>

#include "platform/render/drawable.h"

namespace Quorvane {

REGISTER_COMPONENT(Skeleton);

void Skeleton::OnCreate() {
    // A clip already started on track 0 goes before the written one.
    if (play_.empty() || ClipOn(0))
        return;
    const std::shared_ptr<AnimationClip>& clip = ClipNamed(play_);
    StartClip(0, clip, clip->loop);
}

const std::shared_ptr<AnimationClip>& Skeleton::ClipAt(int index) const {
    if (index < 0 || index >= ClipCount())
        throw std::out_of_range(fmt::format("{} has no clip {}", Describe(), index));
    return GetClips()[index];
}

void Skeleton::Play(int track, const std::shared_ptr<AnimationClip>& clip, Playing playing) {
    std::erase_if(queue_, [track](const Queued& queued) { return queued.track == track; });
    StartClip(track, clip, playing == Looping);
}

void Skeleton::Queue(int track, const std::shared_ptr<AnimationClip>& clip, Playing playing) {
    // A finished or empty track reaches no further end, so a clip queued there would never start.
    if (IsMoving(track))
        queue_.push_back({track, clip, playing});
    else
        Play(track, clip, playing);
}

void Skeleton::Reset() {
    queue_.clear();
    StopClips();
}

void Skeleton::SetSortingOrder(int order) {
    GetNode().GetOrAddComponent<SortingGroup>()->sortingOrder = order;
}

void Skeleton::OnClipEnd(int track) {
    // Finds the track's oldest entry, as new ones go to the back.
    const auto next = std::ranges::find(queue_, track, &Queued::track);
    if (next == queue_.end())
        return;
    StartClip(track, next->clip, next->playing == Looping);
    queue_.erase(next);
}

} // namespace Quorvane

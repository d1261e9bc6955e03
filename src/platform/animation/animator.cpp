/*
 * Chooses the clip for each layer and leaves the playing to ClipPlayer. Setters only record
 * parameters and requests; ChooseClips acts on them in the order first clips, conditions,
 * requests, so a request overrides a condition on the same layer in the same step.
 */
#include "platform/animation/animator.h"

namespace Quorvane {

REGISTER_COMPONENT(Animator);

void Animator::SetController(std::shared_ptr<AnimationController> controller) {
    controller_ = std::move(controller);
    // Waiting requests hold clips of the old controller. The parameters are kept and apply to the
    // new clips.
    requests_.clear();
    Restart();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (parameters_.Set(name, value))
        parametersChanged_ = true;
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(requests_, [name](const Request& request) { return request.clip->name == name; });
}

void Animator::Play(std::string_view name, float startShare) {
    // Looked up first, so an unknown name throws before the requests change. Asking again replaces
    // the earlier request and moves it to the end. A share of 0.25 in a clip of length 2 starts at
    // 0.5.
    const std::shared_ptr<AnimationClip>& clip = ClipNamed(name);
    ResetTrigger(name);
    requests_.push_back({clip, startShare * clip->length});
}

const AnimationClip* Animator::State() const {
    const AnimationClip* playing = ClipOn(0);
    // Until a clip plays on layer 0, the first in the list stands in; without clips the result is
    // null.
    return playing || GetClips().empty() ? playing : GetClips().front().get();
}

float Animator::StateLength() const {
    return State() ? State()->length : 0;
}

std::string_view Animator::StateName() const {
    return State() ? State()->name : std::string_view();
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // Disabling the component alone keeps its place; only a hidden node starts over.
    if (!GetNode().IsActiveInScene())
        Restart();
}

void Animator::Restart() {
    StopClips();
    held_.clear();
    started_ = false;
}

void Animator::ChooseClips() {
    if (!std::exchange(started_, true))
        EnterFirstClips();
    if (std::exchange(parametersChanged_, false))
        FollowConditions();
    for (const Request& request : requests_)
        Enter(request.clip, request.time);
    requests_.clear();
}

void Animator::EnterFirstClips() {
    for (const auto& clip : GetClips()) {
        if (!ClipOn(clip->layer))
            Enter(clip);
        // A clip on layer 2 makes room for layers 0 to 2.
        held_.resize(std::max(held_.size(), size_t(clip->layer + 1)));
    }
    // Makes ChooseClips look at the conditions in this same step, so one that already holds can
    // replace a first clip at once.
    parametersChanged_ = true;
}

void Animator::FollowConditions() {
    const AnimationClips& clips = GetClips();
    for (int layer = 0; layer < int(held_.size()); ++layer) {
        // List order is priority. When nothing holds, null is remembered and the current clip
        // plays on, so the same condition can act again later.
        const auto first = std::ranges::find_if(
            clips, [&](const auto& clip) { return clip->layer == layer && clip->when.Holds(parameters_); });
        const AnimationClip* holding = first == clips.end() ? nullptr : first->get();
        // A condition acts once as it comes true, so a clip is free to go on to its `then` while it stays true.
        if (std::exchange(held_[layer], holding) != holding && holding)
            Enter(*first);
    }
}

void Animator::OnClipEnd(int layer) {
    if (const std::string& next = ClipOn(layer)->then; !next.empty())
        Enter(ClipNamed(next));
}

void Animator::Enter(const std::shared_ptr<AnimationClip>& clip, float time) {
    StartClip(clip->layer, clip, clip->loop, time);
}

} // namespace Quorvane

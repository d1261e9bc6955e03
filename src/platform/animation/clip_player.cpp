/*
 * Plays clips on layers and poses the nodes below a component. While enabled, a player is on the
 * animation system's roster, and each step calls Animate, which lets the subclass choose clips,
 * moves each layer's time on, poses, and sends the messages that came due. Layers find their nodes
 * at the first pose after a clip starts. They share one list of animated properties, so layers
 * that move the same channel of a node meet in one entry.
 */
#include "platform/animation/clip_player.h"

#include <stdexcept>

#include "platform/scene/roster.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

constexpr int kNoProperty = -1;

class AnimationSystem final : public System {
public:
    AnimationSystem() : System(FramePhase::Animation) {}

    void Step() override {
        const float seconds = Time::Delta();
        players.ForEach([seconds](ClipPlayer& player) {
            Guarded([&] { return player.Describe(); }, [&] { player.Animate(seconds); });
        });
    }

    Roster<ClipPlayer> players;
};

} // namespace

void ClipPlayer::OnEnable() {
    Service<AnimationSystem>().players.Join(*this);
    for (AnimatedProperty& property : properties_)
        property.Distrust();
    // Forces a pose at the next step even if no clip moves; with `canFade_` off, that pose is
    // taken at once instead of faded to.
    poseIsStale_ = true;
    canFade_ = false;
    fadeSecondsLeft_ = 0;
}

void ClipPlayer::OnDisable() {
    Service<AnimationSystem>().players.Leave(*this);
}

const std::shared_ptr<AnimationClip>& ClipPlayer::ClipNamed(std::string_view name) const {
    for (const auto& clip : GetClips()) {
        if (clip->name == name)
            return clip;
    }
    throw std::out_of_range(fmt::format("{} has no clip \"{}\"", Describe(), name));
}

const AnimationClip* ClipPlayer::ClipOn(int layer) const {
    // The cast makes a negative layer a huge number, so it gives null too.
    return size_t(layer) < layers_.size() ? layers_[layer].clip.get() : nullptr;
}

void ClipPlayer::StartClip(int layer, std::shared_ptr<AnimationClip> clip, bool loop, float time) {
    layers_.resize(std::max(layers_.size(), size_t(layer + 1)));
    // Relies on cues being in order of time, as the count serves as an index. A cue exactly at the
    // start time is still to come: with cues at 0 and 0.4, starting at 0.4 gives 1.
    const size_t cuesPassed = std::ranges::count_if(clip->cues, [time](const auto& cue) { return cue.time < time; });
    layers_.at(layer) = {.clip = std::move(clip), .loop = loop, .time = time, .nextCue = cuesPassed};
    clipsChanged_ = true;
}

void ClipPlayer::StopClips() {
    layers_.clear();
    clipsChanged_ = true;
    // The return to rest is not faded, nor is a clip started before the next pose.
    canFade_ = false;
}

void ClipPlayer::Animate(float seconds) {
    ChooseClips();
    // Goes by index and asks for the size each time, because OnClipEnd may start a clip and so
    // resize or replace entries of `layers_`.
    for (int layer = 0; layer < int(layers_.size()); ++layer) {
        if (IsMoving(layer))
            Advance(layer, seconds * std::max(speed, 0.0f));
    }
    if (poseIsStale_ || clipsChanged_ || fadeSecondsLeft_ > 0)
        Pose(seconds);
    // Sent last, because those who hear them start other clips and switch this player off.
    for (const std::string& message : std::exchange(dueMessages_, {}))
        GetNode().Send(message);
}

// Cues are collected before the time wraps, or those near the end would be lost. With a length of
// 1, a step of 0.2 from 0.9 reaches 1.1 and wraps to 0.1; a cue at 0.05 goes out in the next step.
void ClipPlayer::Advance(int layer, float seconds) {
    Playback& playback = layers_[layer];
    playback.time += seconds;
    poseIsStale_ = poseIsStale_ || !playback.clip->motions.empty();
    CollectCues(playback);
    if (playback.time < playback.clip->length)
        return;
    if (playback.loop) {
        playback.time = std::fmod(playback.time, playback.clip->length);
        playback.nextCue = 0;
    } else {
        playback.finished = true;
    }
    // Must stay last: the handler may start a clip, after which `playback` may refer to nothing.
    OnClipEnd(layer);
}

void ClipPlayer::CollectCues(Playback& playback) {
    const std::vector<AnimationClip::Cue>& cues = playback.clip->cues;
    for (; playback.nextCue < cues.size() && cues[playback.nextCue].time <= playback.time; ++playback.nextCue)
        dueMessages_.push_back(cues[playback.nextCue].message);
}

void ClipPlayer::Bind(Playback& playback) {
    const AnimationClip& clip = *playback.clip;
    playback.bound = true;
    for (const AnimationClip::Motion& motion : clip.motions) {
        // The entry is added before the lookup, so that `properties` stays in step with the clip's
        // motions even when a node is missing. Pose skips such entries.
        int& property = playback.properties.emplace_back(kNoProperty);
        Guarded([&] { return fmt::format("the clip \"{}\" of {}", clip.name, Describe()); },
                [&] { property = PropertyFor(clip.tracks[motion.track].path, motion.channel); });
    }
}

int ClipPlayer::PropertyFor(const std::string& path, ClipChannel channel) {
    Ref<Node> node = GetNode().Find(path);
    if (!node)
        node = GetNode().FindDescendant(path);
    if (!node)
        throw std::out_of_range(fmt::format("there is no node \"{}\"", path));
    const auto known = std::ranges::find_if(properties_, [&](const auto& other) { return other.Is(*node, channel); });
    // Worked out before emplace_back, which can invalidate `known`. For a new property it equals
    // the old size, which is where the new one lands.
    const int index = int(known - properties_.begin());
    if (known == properties_.end())
        properties_.emplace_back(*node, channel);
    return index;
}

void ClipPlayer::Pose(float seconds) {
    for (Playback& playback : layers_) {
        if (playback.clip && !playback.bound)
            Bind(playback);
        for (size_t i = 0; i < playback.properties.size(); ++i) {
            if (playback.properties[i] == kNoProperty)
                continue;
            AnimatedProperty& property = properties_[playback.properties[i]];
            const AnimationClip::Motion& motion = playback.clip->motions[i];
            const Vec4 key = motion.curve.At(playback.time);
            if (motion.channel == ClipChannel::Sprite)
                property.Drive(playback.clip->tracks[motion.track].sprite[size_t(key.x)]);
            else
                property.Drive(key);
        }
    }

    const bool fadeBegins = std::exchange(clipsChanged_, false);
    if (fadeBegins)
        fadeSecondsLeft_ = canFade_ ? fade : 0;
    // The step counts at once: with a fade of 0.1 s and a step of 0.025 s, 0.75 of the time is
    // left, which Smooth turns into about 0.84. The step that uses up the time still poses, with 0
    // left.
    fadeSecondsLeft_ -= seconds;
    const float fadeLeft = fadeSecondsLeft_ > 0 ? Eased(Ease::Smooth, fadeSecondsLeft_ / fade) : 0;
    poseIsStale_ = false;
    canFade_ = true;
    for (AnimatedProperty& property : properties_)
        property.Commit(fadeBegins, fadeLeft);
}

} // namespace Quorvane

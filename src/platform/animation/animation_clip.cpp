/*
 * Checks a clip once its fields are read and turns its texts into motions and cues for playback.
 * Each key text that is filled in becomes one motion, tied to its track by index, and each event
 * becomes a cue. Both lists are only appended to, so a second OnRead on the same clip would double
 * them.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/resources/asset_kinds.h"

namespace Quorvane {
namespace {

constexpr int kMostLayers = 8;

// Pairs each text field with its channel and key format. `pos` and `move` both drive Position and
// differ only in format. Sprites are handled apart, being a list and not a text. A keyed field
// without a row here would be ignored.
constexpr struct {
    std::string AnimationClip::Track::*keys;
    ClipChannel channel;
    KeyFormat format;
} kKeyedChannels[] = {
    {&AnimationClip::Track::pos, ClipChannel::Position, KeyFormat::Position},
    {&AnimationClip::Track::move, ClipChannel::Position, KeyFormat::Offset},
    {&AnimationClip::Track::rot, ClipChannel::Rotation, KeyFormat::Rotation},
    {&AnimationClip::Track::scale, ClipChannel::Scale, KeyFormat::Scale},
    {&AnimationClip::Track::size, ClipChannel::Size, KeyFormat::Scale},
    {&AnimationClip::Track::color, ClipChannel::Hue, KeyFormat::Colour},
    {&AnimationClip::Track::alpha, ClipChannel::Alpha, KeyFormat::Number},
    {&AnimationClip::Track::fill, ClipChannel::Fill, KeyFormat::Number},
    {&AnimationClip::Track::active, ClipChannel::Active, KeyFormat::Switch},
};

// An empty name means that no ease was given and is no error.
std::optional<Ease> ReadEase(const std::string& name) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease && !name.empty())
        throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
    return ease;
}

/// "0.4: OnHit", or a bare message for the end of the clip.
AnimationClip::Cue ReadCue(std::string_view text, float length) {
    // In a clip of length 2, "0.4: OnHit" gives a cue at 0.4 and a bare "OnHit" one at 2. Only the
    // first colon divides, so a message may contain more.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {length, std::string(Trim(text))};
    const float time = ParseFloat(text.substr(0, colon));
    if (time > length)
        throw std::runtime_error(fmt::format("the event \"{}\" comes after the clip's end", text));
    return {time, std::string(Trim(text.substr(colon + 1)))};
}

} // namespace

REGISTER_XML_ASSET(AnimationController);

void AnimationClip::OnRead() {
    if (length <= 0)
        throw std::runtime_error("a clip's length must be above 0");
    // Animators use the layer as an index, so a negative one must not get through.
    if (layer < 0 || layer >= kMostLayers)
        throw std::runtime_error(fmt::format("a clip's layer must be from 0 to {}", kMostLayers - 1));

    for (size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        // A track's own ease replaces the clip's.
        const KeyCurve::Timing timing{length, loop, ReadEase(track.ease.empty() ? ease : track.ease)};
        for (const auto& [keys, channel, format] : kKeyedChannels) {
            if (!(track.*keys).empty())
                motions.push_back({index, channel, KeyCurve::Parse(track.*keys, format, timing)});
        }
        if (!track.sprite.empty())
            motions.push_back({index, ClipChannel::Sprite, KeyCurve::Frames(track.sprite.size(), length)});
    }

    for (const std::string& text : SplitNonEmpty(events, ';'))
        cues.push_back(ReadCue(text, length));
    // Stable, so that cues at the same time, such as two bare messages, keep their written order.
    std::ranges::stable_sort(cues, {}, &Cue::time);
}

} // namespace Quorvane

/*
 * Turns a clip's written tracks and events into data that can be played. OnRead first refuses a
 * length or layer out of range, then gives each key text that a track fills in a motion of its
 * own, made of a curve and the track's index. The events become cues in order of time.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kMostLayers = 8;

// `pos` and `move` drive the same channel and differ only in format, so one places the node and
// the other shifts it from rest.
constexpr struct {
    std::string Clip::Track::*keys;
    Channel channel;
    KeyFormat format;
} kKeyedChannels[] = {
    {&Clip::Track::pos, Channel::Position, KeyFormat::Position},
    {&Clip::Track::move, Channel::Position, KeyFormat::Offset},
    {&Clip::Track::rot, Channel::Rotation, KeyFormat::Rotation},
    {&Clip::Track::scale, Channel::Scale, KeyFormat::Scale},
    {&Clip::Track::size, Channel::Size, KeyFormat::Scale},
    {&Clip::Track::color, Channel::Hue, KeyFormat::Colour},
    {&Clip::Track::alpha, Channel::Alpha, KeyFormat::Number},
    {&Clip::Track::active, Channel::Active, KeyFormat::Switch},
};

// An empty name is allowed and gives no ease, while an unknown one throws.
std::optional<Ease> ReadEase(const std::string& name) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease && !name.empty())
        throw std::runtime_error(fmt::format("there is no ease \"{}\"", name));
    return ease;
}

/// "0.4: OnHit", or a bare message for the end of the clip.
Clip::Cue ReadCue(std::string_view text, float length) {
    // Only the first colon divides: "0.4: a:b" gives the message "a:b" at 0.4.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {length, std::string(Trim(text))};
    const float time = ParseFloat(text.substr(0, colon));
    if (time > length)
        throw std::runtime_error(fmt::format("the event \"{}\" comes after the clip's end", text));
    return {time, std::string(Trim(text.substr(colon + 1)))};
}

} // namespace

void Clip::OnRead() {
    if (length <= 0)
        throw std::runtime_error("a clip's length must be above 0");
    if (layer < 0 || layer >= kMostLayers)
        throw std::runtime_error(fmt::format("a clip's layer must be from 0 to {}", kMostLayers - 1));

    for (size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        // The track's own ease goes before the clip's.
        const Curve::Timing timing{length, loop, ReadEase(track.ease.empty() ? ease : track.ease)};
        for (const auto& [keys, channel, format] : kKeyedChannels) {
            if (!(track.*keys).empty())
                motions.push_back({index, channel, Curve::Parse(track.*keys, format, timing)});
        }
        // This curve yields an index into the track's `sprite` list.
        if (!track.sprite.empty())
            motions.push_back({index, Channel::Sprite, Curve::Frames(track.sprite.size(), length)});
    }

    for (const std::string& text : SplitNonEmpty(events, ';'))
        cues.push_back(ReadCue(text, length));
    // Stable, so that events of the same moment keep their written order.
    std::ranges::stable_sort(cues, {}, &Cue::time);
}

} // namespace Quorvane

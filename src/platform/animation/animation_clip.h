#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip_condition.h"
#include "platform/animation/key_curve.h"
#include "platform/core/fields.h"
#include "platform/render/sprite.h"

namespace Quorvane {

/// What a clip can change on a node.
enum class ClipChannel { Position, Rotation, Scale, Size, Hue, Alpha, Fill, Active, Sprite };

/// A piece of animation for the nodes below an `Animator` or a `Skeleton`. docs/animation.md shows how it is written.
struct AnimationClip {
    /// The keys for one node, as content writes them.
    struct Track {
        std::string path;
        std::string pos, move, rot, scale, size, color, alpha, fill, active;
        std::vector<std::shared_ptr<Sprite>> sprite;
        std::string ease;
        FIELDS(path, pos, move, rot, scale, size, color, alpha, fill, active, sprite, ease)
    };

    /// One channel of one track, ready to play.
    struct Motion {
        size_t track;
        ClipChannel channel;
        KeyCurve curve;
    };

    /// A message that is sent to the animated node's components at a time in the clip.
    struct Cue {
        float time;
        std::string message;
    };

    /// Turns the texts into `motions` and `cues`. Throws when one of them is wrong.
    void OnRead();

    std::string name;
    float length = 1;
    bool loop = false;
    std::string ease;
    std::string events;
    std::vector<Track> tracks;

    // Only an animator reads these three.
    int layer = 0;
    ClipCondition when;
    std::string then;

    FIELDS(name, length, loop, ease, events, tracks, layer, when, then)

    std::vector<Motion> motions;
    std::vector<Cue> cues;
};

using AnimationClips = std::vector<std::shared_ptr<AnimationClip>>;

/// Clips as an asset, to be shared between templates or handed to an animator at run time.
class AnimationController final : public Asset {
public:
    ASSET_KIND("AnimationController")

    AnimationClips clips;
    FIELDS(clips)
};

} // namespace Quorvane

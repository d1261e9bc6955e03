#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/math.h"

namespace Quorvane {

/// What the numbers of a key mean, and so how many of them it takes.
enum class KeyFormat {
    Position, ///< "x y [z]" or "rest". The fourth number of a value is the share of the rest position added to it.
    Offset,   ///< "x y [z]", added to the rest position.
    Rotation, ///< "z" or "x y z".
    Scale,    ///< "all", "x y" or "x y z".
    Colour,   ///< "#RRGGBB".
    Number,
    Switch, ///< "0" or "1", held until the next key.
};

/// A value that changes over the length of a clip.
class KeyCurve {
public:
    /// What the clip around the keys says about them.
    struct Timing {
        float length = 1;
        bool loop = false;
        std::optional<Ease> ease; ///< For keys that name none. With none at all the curve flows through its keys.
    };

    /// Reads keys such as "0; 0.3: 20 out-back; 0". Throws std::runtime_error, naming the key, when one is wrong.
    static KeyCurve Parse(std::string_view text, KeyFormat format, const Timing& timing);
    /// Counts 0, 1, 2... through `count` frames of equal length.
    static KeyCurve Frames(size_t count, float length);

    Vec4 At(float time) const;

private:
    struct Key {
        std::optional<float> time;
        Vec4 value{0};
        std::optional<Ease> ease; ///< Of the way to this key.
        Vec4 slope{0};
    };

    static Key ParseKey(std::string_view text, KeyFormat format);
    void SpreadUntimedKeys(float lastTime);
    void FindSlopes(bool loop);

    std::vector<Key> keys_;
};

} // namespace Quorvane

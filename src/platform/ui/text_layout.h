#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Quorvane {

class Typeface;

/// How a text is set in its box. A side of the box that is zero does not limit it.
struct TextFormat {
    float size = 40;
    /// A text that does not fit is set smaller, down to this size.
    float minSize = 40;
    /// From one baseline to the next, in font sizes.
    float lineSpacing = 1.3f;
    /// Added between characters, in font sizes.
    float letterSpacing = 0;
    bool wrap = true;
    bool colorTags = true;
    /// Where the lines lie in the box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 align{0.5f, 0.5f};
    Vec2 box{0, 0};

    bool operator==(const TextFormat&) const = default;
};

/// A character in its place. `pen` is on the baseline, measured from the box's bottom left corner.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen{0, 0};
    float advance = 0;
    int line = 0;
    /// Set inside a <color=#RRGGBB> tag.
    std::optional<Color> color;
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The font size that was used, after shrinking.
    float size = 0;
    Vec2 extent{0, 0};
    /// The pen after the last character.
    Vec2 end{0, 0};
    bool fits = true;
};

/// How far a character's square reaches above the baseline, in font sizes.
inline constexpr float kTextAscent = 0.86f;

/// Breaks lines as Chinese print does: between any two characters, but never inside a word or number, before a
/// closing mark or after an opening one.
TextLayout LayOutText(std::string_view text, Typeface& typeface, const TextFormat& format);

} // namespace Quorvane

#pragma once

#include <compare>
#include <map>
#include <memory>

#include "platform/core/math.h"

namespace Quorvane {

class Texture;
class Typeface;
struct GlyphBitmap;

/// The service that keeps the pictures of characters, each drawn at the size in pixels at which it is shown.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a blank.
        std::shared_ptr<Texture> page;
        Rect uv{};
        /// In pixels from the pen.
        Rect box{};
    };

    /// With an `outline`, in pixels, it is the character grown by so much.
    Glyph Find(Typeface& typeface, char32_t character, int pixelSize, float outline);

private:
    struct Key {
        const Typeface* typeface;
        char32_t character;
        int pixelSize;
        int outlineSteps;

        auto operator<=>(const Key&) const = default;
    };

    Glyph Store(const GlyphBitmap& bitmap);
    glm::ivec2 Reserve(int width, int height);
    void StartPage();

    std::map<Key, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

} // namespace Quorvane

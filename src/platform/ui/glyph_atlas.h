#pragma once

#include <chrono>
#include <compare>
#include <map>
#include <memory>
#include <optional>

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
        /// Not drawn yet, since the ration was spent: a blank, to be asked for again in a later frame.
        bool pending = false;
    };

    /// While one lives, `Find` draws new characters only until the time given, and gives the rest as pending. So the
    /// text of a window that waits to be shown is drawn over several frames, and none of them is long.
    class Ration {
    public:
        Ration(GlyphAtlas& atlas, std::chrono::steady_clock::time_point until);
        ~Ration();
        Ration(const Ration&) = delete;
        Ration& operator=(const Ration&) = delete;

        /// Whether some character was left pending.
        bool LeftSome() const { return atlas_.leftSome_; }

    private:
        GlyphAtlas& atlas_;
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
    std::optional<std::chrono::steady_clock::time_point> rationedUntil_;
    bool leftSome_ = false;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

} // namespace Quorvane

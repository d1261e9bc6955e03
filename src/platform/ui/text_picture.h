#pragma once

#include <string>
#include <vector>

#include "platform/ui/glyph_atlas.h"
#include "platform/ui/text_layout.h"

namespace Quorvane {

class Painter;

/// The colours of a text, and the sizes of its effects in local units.
struct TextInk {
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow{0};
    Color shadowColor;
};

/// A text's layout and glyphs, kept until what they depend on changes.
class TextPicture {
public:
    const TextLayout& LayOut(std::string_view text, Typeface& typeface, const TextFormat& format);
    /// Paints what was last laid out, with the bottom left of its box at `corner`.
    void Paint(Painter& painter, Vec2 corner, const TextInk& ink);

private:
    /// The sizes at which the glyphs were fetched.
    struct Raster {
        int pixelSize = 0;
        float unitsPerPixel = 0;
        float outline = 0;
        /// One texel covers one pixel, and glyphs are moved onto whole pixels.
        bool sharp = false;

        bool operator==(const Raster&) const = default;
    };

    struct Pictures {
        GlyphAtlas::Glyph face;
        /// The face grown by the outline.
        GlyphAtlas::Glyph back;
    };

    Raster ChooseRaster(const Painter& painter, float outline) const;
    void FetchGlyphs();
    void PaintGlyph(Painter& painter, const GlyphAtlas::Glyph& glyph, Vec2 pen, const Color& color) const;

    std::string text_;
    Typeface* typeface_ = nullptr;
    TextFormat format_;
    TextLayout layout_;
    Raster raster_;
    std::vector<Pictures> pictures_;
    /// Some glyph was pending, and is asked for again at the next painting.
    bool pending_ = false;
};

} // namespace Quorvane

/*
 * Reads a font through FreeType: advances for the layout, coverage bitmaps for the glyphs, and
 * grown copies of those for outlines. Advances are independent of size and are cached, while
 * bitmaps are rendered anew at each call. Rasterise changes the face's size and its one glyph
 * slot, so calls on one typeface must not overlap.
 */
#include "platform/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvane {
namespace {

/// What bold adds to the width of a stroke, in font sizes.
constexpr float kBoldStroke = 0.028f;
constexpr float kOutlineUnitsPerPixel = 64;

// Emboldening pushes the outline to the right and up, so half of the growth is shifted back to
// keep the glyph centred. At 100 pixels 179 units are added, and the shift is 89.
void Thicken(FT_Outline& outline, int pixelSize) {
    const auto added = static_cast<FT_Pos>(kBoldStroke * static_cast<float>(pixelSize) * kOutlineUnitsPerPixel);
    FT_Outline_Embolden(&outline, added);
    FT_Outline_Translate(&outline, -added / 2, -added / 2);
}

} // namespace

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library closes the face opened from it as well. This also runs when the
    // constructor throws, as `handles_` is already built by then.
    ~Handles() { FT_Done_FreeType(library); }
};

Typeface::Typeface(const std::string& file, bool bold) : handles_(std::make_unique<Handles>()), bold_(bold) {
    if (FT_Init_FreeType(&handles_->library) != 0 ||
        FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face) != 0 || !FT_IS_SCALABLE(handles_->face))
        throw std::runtime_error("cannot read the font " + file);
}

// Defined here because the unique_ptr needs the complete Handles to delete it.
Typeface::~Typeface() = default;

// Index 0 is the font's glyph for missing characters.
bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face, character) != 0;
}

// Unscaled font units over the em give font sizes: 500 of 1000 units are 0.5. Bold is not counted,
// so bold and regular text from one file break alike. If FreeType fails, the advance stays 0 and
// is cached so.
float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_Face face = handles_->face;
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }
    return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t character, int pixelSize) {
    const FT_Face face = handles_->face;
    // Hinting bends brush strokes out of shape, and costs ten times as much as the drawing itself.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Must come between loading and rendering, because it works on the outline.
    if (bold_)
        Thicken(face->glyph->outline, pixelSize);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    // This bitmap belongs to the face and is overwritten by the next load, so its rows are copied
    // out.
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       {}};
    bitmap.coverage.reserve(source.width * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

GlyphBitmap GlyphBitmap::Grown(float radius) const {
    if (coverage.empty())
        return {};
    // Beyond this reach a stamp's strength would be zero or less, so the margin is wide enough. A
    // radius of 1.5 gives a reach of 2, and a 10 by 12 bitmap grows to 14 by 16.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach, {}};
    grown.coverage.resize(static_cast<std::size_t>(grown.width * grown.height));

    // Stamp the shape at every offset within the radius. Fading the stamps at the rim keeps the edge smooth.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float strength =
                std::min(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 1.f);
            if (strength <= 0)
                continue;
            // 256 keeps a stamp at full strength after the shift by 8. At radius 1.5 an offset of
            // (2, 0) has strength 0.5 and weight 128, and (2, 2) is skipped. Taking the maximum
            // keeps overlapping stamps from overflowing a byte.
            const int weight = static_cast<int>(strength * 256);
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* from = coverage.data() + y * width;
                std::uint8_t* to = grown.coverage.data() + (y + reach + dy) * grown.width + reach + dx;
                std::transform(from, from + width, to, to, [weight](std::uint8_t stamp, std::uint8_t present) {
                    return std::max(present, static_cast<std::uint8_t>(stamp * weight >> 8));
                });
            }
        }
    }
    return grown;
}

} // namespace Quorvane

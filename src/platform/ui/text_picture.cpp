/*
 * Keeps a text's layout and glyph pictures between frames and paints them. LayOut comes first and
 * renews the layout when the text, typeface or format has changed. Paint chooses a raster size for
 * the painter's scale, and asks the glyph atlas again when that choice changes or some glyph was
 * still pending. The pictures run parallel to the layout's glyphs, so one index serves both.
 */
#include "platform/ui/text_picture.h"

#include "platform/core/services.h"
#include "platform/ui/painter.h"

namespace Quorvane {
namespace {

constexpr float kSmallestPixelSize = 8;
constexpr float kLargestPixelSize = 256;
/// A text that grows or shrinks is drawn afresh only at these steps.
constexpr float kSizesPerDoubling = 3;
constexpr float kRestingTolerance = 0.005f;

Color Greyed(const Color& color) {
    const float grey = (color.r + color.g + color.b) / 3;
    return {grey, grey, grey, color.a};
}

} // namespace

// Clearing the raster makes the next Paint fetch the glyphs again, since ChooseRaster never
// returns a pixel size of 0. The typeface is compared by address.
const TextLayout& TextPicture::LayOut(std::string_view text, Typeface& typeface, const TextFormat& format) {
    if (&typeface != typeface_ || format != format_ || text != text_) {
        text_ = text;
        typeface_ = &typeface;
        format_ = format;
        layout_ = LayOutText(text, typeface, format);
        raster_ = {};
    }
    return layout_;
}

void TextPicture::Paint(Painter& painter, Vec2 corner, const TextInk& ink) {
    if (layout_.glyphs.empty())
        return;
    if (const Raster raster = ChooseRaster(painter, ink.outline); raster != raster_ || pending_) {
        raster_ = raster;
        FetchGlyphs();
    }

    const Vec2 nudge = raster_.sharp ? painter.StepToPixel() : Vec2(0);
    // In a sharp raster the pen goes to the nearest whole pixel: at 0.5 units per pixel, 10.3
    // becomes 10.5 before the nudge.
    const auto penOf = [&](std::size_t index) {
        const Vec2 pen = corner + layout_.glyphs[index].pen;
        return raster_.sharp ? glm::round(pen / raster_.unitsPerPixel) * raster_.unitsPerPixel + nudge : pen;
    };
    // The alpha is multiplied by the ink's, so a shadow and an outline fade along with their text.
    const auto paintBacks = [&](Vec2 offset, Color color) {
        color = painter.Current().greyed ? Greyed(color) : color;
        for (std::size_t i = 0; i < pictures_.size(); ++i)
            PaintGlyph(painter, pictures_[i].back, penOf(i) + offset, color.WithAlpha(color.a * ink.color.a));
    };
    // The shadow uses the grown pictures, so it matches the outlined shape. Faces come after the
    // backs, so that a glyph's outline doesn't cover its neighbour's face.
    if (ink.shadow != Vec2(0))
        paintBacks(ink.shadow, ink.shadowColor);
    if (ink.outline > 0)
        paintBacks(Vec2(0), ink.outlineColor);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const std::optional<Color>& tagged = layout_.glyphs[i].color;
        PaintGlyph(painter, pictures_[i].face, penOf(i),
                   tagged ? tagged->WithAlpha(tagged->a * ink.color.a) : ink.color);
    }
}

TextPicture::Raster TextPicture::ChooseRaster(const Painter& painter, float outline) const {
    // An outline keeps its proportion to a text that was shrunk to fit.
    outline *= layout_.size / format_.size;
    const float density = painter.PixelsPerUnit();
    const float resting = painter.restingPixelsPerUnit;
    const float pixels = std::clamp(layout_.size * density, kSmallestPixelSize, kLargestPixelSize);
    // The equality tells whether the clamp changed anything; a clamped size can't match the
    // screen's pixels. The resting density is used for the result, so that tiny changes of scale
    // yield the same raster and no new fetch.
    if (std::abs(density - resting) < resting * kRestingTolerance && pixels == layout_.size * density)
        return {RoundToInt(layout_.size * resting), 1 / resting, outline, true};

    // Rounds up to a third of a doubling: 45 pixels become 51, and the next step is 64. While the
    // scale stays within a step, the fetched glyphs are kept.
    const int pixelSize = RoundToInt(std::exp2(std::ceil(std::log2(pixels) * kSizesPerDoubling) / kSizesPerDoubling));
    return {pixelSize, layout_.size / static_cast<float>(pixelSize), outline, false};
}

void TextPicture::FetchGlyphs() {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    pictures_.clear();
    pending_ = false;
    for (const PlacedGlyph& glyph : layout_.glyphs) {
        // The atlas takes the outline in pixels: 2 units at 0.5 units per pixel are 4.
        const auto find = [&](float outline) {
            GlyphAtlas::Glyph found =
                atlas.Find(*typeface_, glyph.character, raster_.pixelSize, outline / raster_.unitsPerPixel);
            pending_ |= found.pending;
            return found;
        };
        pictures_.push_back({find(0), find(raster_.outline)});
    }
}

// The glyph's box is in pixels from the pen. A glyph without a page paints nothing.
void TextPicture::PaintGlyph(Painter& painter, const GlyphAtlas::Glyph& glyph, Vec2 pen, const Color& color) const {
    const Rect quad{pen + glyph.box.min * raster_.unitsPerPixel, pen + glyph.box.max * raster_.unitsPerPixel};
    if (glyph.page)
        painter.Quad(glyph.page, quad, glyph.uv, color);
}

} // namespace Quorvane

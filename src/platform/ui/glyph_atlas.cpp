/*
 * Draws characters when they are first asked for and packs them in rows on square pages. `Find`
 * answers from its cache or rasterises the character, `Store` copies the pixels to the place that
 * `Reserve` finds, and a full page leads to a new one. A ration sets a deadline that applies to
 * characters not yet cached.
 */
#include "platform/ui/glyph_atlas.h"

#include "platform/render/texture.h"
#include "platform/ui/typeface.h"

namespace Quorvane {
namespace {

constexpr int kPageSide = 1024;
// Starting a seventh page empties the cache and sets the count back to one.
constexpr int kMostPages = 6;
/// Clear pixels around each glyph, so that filtering neither cuts its edge nor shows its neighbour.
constexpr int kMargin = 1;
constexpr float kOutlineStepsPerPixel = 4;

} // namespace

GlyphAtlas::Ration::Ration(GlyphAtlas& atlas, std::chrono::steady_clock::time_point until) : atlas_(atlas) {
    atlas_.rationedUntil_ = until;
    atlas_.leftSome_ = false;
}

GlyphAtlas::Ration::~Ration() {
    atlas_.rationedUntil_.reset();
}

GlyphAtlas::Glyph GlyphAtlas::Find(Typeface& typeface, char32_t character, int pixelSize, float outline) {
    // Outlines are rounded to quarter pixels, so that near sizes share an entry: 1.3 becomes 5
    // steps, drawn as 1.25.
    const Key key{&typeface, character, pixelSize, RoundToInt(outline * kOutlineStepsPerPixel)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // The clock is read before a character is drawn, so the last one may run past the deadline. A
    // pending answer is not cached, and a later call tries again.
    if (rationedUntil_ && std::chrono::steady_clock::now() > *rationedUntil_) {
        leftSome_ = true;
        return {.pending = true};
    }

    GlyphBitmap bitmap = typeface.Rasterise(character, pixelSize);
    if (key.outlineSteps > 0)
        bitmap = bitmap.Grown(static_cast<float>(key.outlineSteps) / kOutlineStepsPerPixel);
    const Glyph glyph = Store(bitmap);
    // Added after `Store`, which may empty the cache when it starts a page. Blanks are kept as
    // well, so they are not rasterised again.
    glyphs_.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSide)
        return {};

    const glm::ivec2 corner = Reserve(width, height);
    Bitmap& pixels = page_->Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    pixels.At(corner.x + kMargin, corner.y + kMargin + y));
    }
    // With a top of 10 and 12 rows, `height` is 14 and the box runs from -3 to 11, one pixel
    // beyond the glyph at both ends.
    const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top + kMargin - height);
    return {page_, page_->UvOf({corner.x, corner.y, width, height}), {bottomLeft, bottomLeft + Vec2(width, height)}};
}

glm::ivec2 GlyphAtlas::Reserve(int width, int height) {
    if (cursor_.x + width > kPageSide) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    // A fresh page has room for certain, since `Store` turns away whatever is larger than a page.
    if (!page_ || cursor_.y + height > kPageSide)
        StartPage();
    const glm::ivec2 corner = cursor_;
    cursor_.x += width;
    rowHeight_ = std::max(rowHeight_, height);
    return corner;
}

void GlyphAtlas::StartPage() {
    // Forgetting is safe at any moment: a text holds on to the pages that it shows.
    if (++pageCount_ > kMostPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, PixelFormat::Alpha));
    page_->mipmapped = false;
    cursor_ = {0, 0};
    rowHeight_ = 0;
}

} // namespace Quorvane

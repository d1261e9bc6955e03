/*
 * Covers an area with the quads of a sprite, whole, sliced or tiled. LaySprite has Divide cut each
 * axis separately into a head border, a middle and a tail border, with AddTiles repeating the
 * middle when tiling. It then pairs each row with each column, so a sliced sprite makes at most
 * nine quads.
 */
#include "platform/render/sprite_layout.h"

#include <algorithm>
#include <vector>

#include "platform/render/sprite.h"

namespace Quorvane {
namespace {

/// Beyond this many tiles in a row they are stretched, so that a wrong size cannot exhaust memory.
constexpr float kMostTiles = 256;
/// A tile is not begun for less than this share of its length, which is rounding error.
constexpr float kLeastTileShare = 1e-3f;

/// A stretch along one axis, and the pixels of the sprite that it shows.
struct Strip {
    float start;
    float length;
    float firstPixel;
    float pixels;
};

void AddTiles(std::vector<Strip>& strips, const Strip& middle, float unitsPerPixel) {
    const float tile = std::max(middle.pixels * unitsPerPixel, middle.length / kMostTiles);
    for (float done = 0; middle.length - done > tile * kLeastTileShare; done += tile) {
        // The last tile is cropped, not squeezed: a middle of 250 with tiles of 100 gets 100, 100
        // and 50, the last showing half of the pixels.
        const float length = std::min(tile, middle.length - done);
        strips.push_back({middle.start + done, length, middle.firstPixel, middle.pixels * length / tile});
    }
}

std::vector<Strip> Divide(const Strip& whole, float headPixels, float tailPixels, SpriteFit fit, float unitsPerPixel) {
    const float borderPixels = headPixels + tailPixels;
    // Borders too long for the area shrink together: 20 and 30 pixels at 1 unit each in a length
    // of 25 become 10 and 15, which leaves the middle 0 and never negative.
    const float borderScale = borderPixels > 0 ? std::min(unitsPerPixel, whole.length / borderPixels) : 0;
    const Strip head{whole.start, headPixels * borderScale, 0, headPixels};
    const Strip middle{head.start + head.length, whole.length - borderPixels * borderScale, headPixels,
                       whole.pixels - borderPixels};
    const Strip tail{middle.start + middle.length, tailPixels * borderScale, whole.pixels - tailPixels, tailPixels};

    std::vector<Strip> strips{head};
    // A sprite that is all border has no middle pixels to repeat, so what lies between is
    // stretched.
    if (fit == SpriteFit::Tiled && middle.pixels > 0)
        AddTiles(strips, middle, unitsPerPixel);
    else
        strips.push_back(middle);
    strips.push_back(tail);
    // Drops absent borders and a middle without room, so that no empty quads are added.
    std::erase_if(strips, [](const Strip& strip) { return strip.length <= 0; });
    return strips;
}

} // namespace

void LaySprite(const Sprite& sprite, const Rect& area, SpriteFit fit, float unitsPerPixel,
               const std::function<void(const Rect& quad, const Rect& uv)>& addQuad) {
    const Rect uv = sprite.Uv();
    if (fit == SpriteFit::Simple) {
        addQuad(area, uv);
        return;
    }

    // Per canvas pixel and not per texel, as the borders are measured in the sprite's native size.
    const Vec2 uvPerPixel = uv.Size() / sprite.size;
    const SpriteBorder& edge = sprite.border;
    const auto columns =
        Divide({area.min.x, area.Width(), 0, sprite.size.x}, edge.left, edge.right, fit, unitsPerPixel);
    const auto rows = Divide({area.min.y, area.Height(), 0, sprite.size.y}, edge.bottom, edge.top, fit, unitsPerPixel);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            const Vec2 corner(column.start, row.start);
            const Vec2 cornerUv = uv.min + Vec2(column.firstPixel, row.firstPixel) * uvPerPixel;
            addQuad({corner, corner + Vec2(column.length, row.length)},
                    {cornerUv, cornerUv + Vec2(column.pixels, row.pixels) * uvPerPixel});
        }
    }
}

} // namespace Quorvane

/*
 * Converts pixel rectangles to UVs and gives out pixels, decoded afresh for each request until the
 * first edit makes the texture keep them.
 */
#include "platform/render/texture.h"

#include <utility>

namespace Quorvane {

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

Texture::Texture(int width, int height, Decoder decode) : width_(width), height_(height), decode_(std::move(decode)) {}

Rect Texture::UvOf(const PixelRect& pixels) const {
    const Vec2 size(width_, height_);
    // Pixel rows count down from the top: in a height of 100, y 10 with height 20 has its bottom
    // at 70.
    const Vec2 bottomLeft(pixels.x, height_ - pixels.y - pixels.height);
    return {bottomLeft / size, (bottomLeft + Vec2(pixels.width, pixels.height)) / size};
}

Bitmap Texture::Pixels(RowOrder order) const {
    if (decode_)
        return decode_(order);
    Bitmap copy = bitmap_;
    if (order == RowOrder::BottomUp)
        copy.FlipRows();
    return copy;
}

Bitmap& Texture::Edit() {
    if (decode_)
        bitmap_ = std::exchange(decode_, nullptr)(RowOrder::TopDown);
    ++revision_;
    return bitmap_;
}

} // namespace Quorvane

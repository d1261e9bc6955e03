#include "platform/render/texture.h"

#include <utility>

namespace Quorvane {

Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> decode)
    : width_(width), height_(height), decode_(std::move(decode)) {}

Rect Texture::UvOf(const PixelRect& pixels) const {
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    const int bottom = height_ - pixels.y - pixels.height;
    return {pixels.x / width, bottom / height, pixels.width / width, pixels.height / height};
}

Bitmap Texture::Pixels() const {
    return decode_ ? decode_() : bitmap_;
}

Bitmap& Texture::Edit() {
    if (decode_)
        bitmap_ = std::exchange(decode_, nullptr)();
    ++revision_;
    return bitmap_;
}

} // namespace Quorvane

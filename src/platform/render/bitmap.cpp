#include "platform/render/bitmap.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <stb/stb_image_write.h>

namespace Quorvane {

Bitmap::Bitmap(int width, int height, PixelFormat format, uint8_t fill)
    : width(width),
      height(height),
      format(format),
      bytes(static_cast<size_t>(width) * height * BytesPerPixel(), fill) {}

void Bitmap::FlipRows() {
    const size_t rowBytes = OffsetOf(0, 1);
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(At(0, row), At(0, row) + rowBytes, At(0, height - 1 - row));
}

void Bitmap::Premultiply() {
    if (format != PixelFormat::Rgba)
        return;
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
    format = PixelFormat::Premultiplied;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, bitmap.width, bitmap.height, bitmap.BytesPerPixel(),
                                                bitmap.bytes.data(), 0);
    if (!encoded || !stream.flush())
        throw std::runtime_error("cannot write the picture " + file.string());
}

} // namespace Quorvane

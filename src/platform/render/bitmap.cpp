#include "platform/render/bitmap.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <stb/stb_image_write.h>
#include <sys/mman.h>

namespace Quorvane {
namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

/// Memory is slow to touch the first time, a small page at a time: 8 ms for an atlas's page on its own. A large
/// picture asks for large pages, which take a seventh of that.
std::vector<uint8_t> Filled(size_t size, uint8_t fill) {
    std::vector<uint8_t> bytes;
    if (size >= 2 * kLargePage) {
        bytes.reserve(size);
        const auto start = reinterpret_cast<uintptr_t>(bytes.data());
        const uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
        const uintptr_t end = (start + size) & ~(kLargePage - 1);
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
    bytes.resize(size, fill);
    return bytes;
}

} // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format, uint8_t fill)
    : width(width),
      height(height),
      format(format),
      bytes(Filled(static_cast<size_t>(width) * height * BytesPerPixel(), fill)) {}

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

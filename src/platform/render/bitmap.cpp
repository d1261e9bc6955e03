/*
 * Makes pictures in memory, changes them and writes them out as PNG. Each is one block of bytes
 * without gaps between rows, which the row swaps, the pixel loops and the PNG writer all count on.
 * Multiplying by alpha changes the format too, and halving keeps it, so a picture's format tells
 * what its bytes hold.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>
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
    // From twice the large page upwards, the block holds at least one whole aligned large page
    // wherever it starts.
    if (size >= 2 * kLargePage) {
        // Reserving gives the block its address without filling it. The advice must come before
        // `resize`, which touches every byte and would otherwise bring in small pages.
        bytes.reserve(size);
        const auto start = reinterpret_cast<uintptr_t>(bytes.data());
        // The start is rounded up and the end down, so the advice covers only whole large pages of
        // this block. A block of 5 MiB that starts at 3 MiB gets it from 4 MiB to 8 MiB.
        const uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
        const uintptr_t end = (start + size) & ~(kLargePage - 1);
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
    bytes.resize(size, fill);
    return bytes;
}

} // namespace

// `BytesPerPixel` reads the member `format`, which must therefore be declared, and so set, before
// `bytes`.
Bitmap::Bitmap(int width, int height, PixelFormat format, uint8_t fill)
    : width(width),
      height(height),
      format(format),
      bytes(Filled(static_cast<size_t>(width) * height * BytesPerPixel(), fill)) {}

void Bitmap::FlipRows() {
    const size_t rowBytes = OffsetOf(0, 1);
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(At(0, row), At(0, row) + rowBytes, At(0, height - 1 - row));
}

void Bitmap::Premultiply() {
    if (format != PixelFormat::Rgba)
        return;
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            bytes[channel] = static_cast<uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
    format = PixelFormat::Premultiplied;
}

namespace {

/// Where a halved picture's pixel reads along one axis: the two pixels around its middle, and how much of the second,
/// in 256ths.
struct Tap {
    int first;
    int second;
    unsigned weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps(to);
    for (int pixel = 0; pixel < to; ++pixel) {
        // Pixel centres lie at halves. From 5 pixels to 2, pixel 0 reads at 0.75, which is pixels
        // 0 and 1 with a weight of 192; pixel 1 reads at 3.25, which is 3 and 4 with 64.
        const double middle = (pixel + 0.5) * from / to - 0.5;
        const int first = static_cast<int>(std::floor(middle));
        const auto weight = static_cast<unsigned>(std::lround((middle - first) * 256));
        // Clamping matters for a side of one pixel, where the second pixel would lie outside; both
        // are then pixel 0.
        taps[pixel] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), weight};
    }
    return taps;
}

} // namespace

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2), format);
    const std::vector<Tap> columns = TapsAlong(width, half.width);
    const std::vector<Tap> rows = TapsAlong(height, half.height);
    const int channels = BytesPerPixel();
    for (int y = 0; y < half.height; ++y) {
        const Tap row = rows[y];
        uint8_t* out = half.At(0, y);
        for (const Tap column : columns) {
            const uint8_t* corners[] = {At(column.first, row.first), At(column.second, row.first),
                                        At(column.first, row.second), At(column.second, row.second)};
            for (int channel = 0; channel < channels; ++channel) {
                // The weights add up to 256 along each axis, so the sum is 65536 times too large.
                // It is at most 255 * 65536, which fits in 32 bits with the half added for
                // rounding.
                const unsigned top = corners[0][channel] * (256 - column.weight) + corners[1][channel] * column.weight;
                const unsigned bottom =
                    corners[2][channel] * (256 - column.weight) + corners[3][channel] * column.weight;
                *out++ = static_cast<uint8_t>((top * (256 - row.weight) + bottom * row.weight + (1u << 15)) >> 16);
            }
        }
    }
    return half;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, bitmap.width, bitmap.height, bitmap.BytesPerPixel(),
                                                bitmap.bytes.data(), 0);
    // Flushing brings out errors still held back in the buffer; a file that could not be opened
    // fails here as well.
    if (!encoded || !stream.flush())
        throw std::runtime_error("cannot write the picture " + file.string());
}

} // namespace Quorvane

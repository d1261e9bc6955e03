#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Quorvane {

enum class PixelFormat {
    Rgba,          ///< Four bytes a pixel; colour is not multiplied by alpha.
    Premultiplied, ///< Four bytes a pixel; colour is multiplied by alpha, as GL blends it.
    Alpha,         ///< One byte a pixel; drawn as white of that opacity.
};

/// Which way a picture's rows run in memory. Pictures run from the top; GL counts rows from the bottom.
enum class RowOrder { TopDown, BottomUp };

/// A block of pixels, counted from a picture's top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, with its rows from top to bottom.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba, uint8_t fill = 0);

    int BytesPerPixel() const { return format == PixelFormat::Alpha ? 1 : 4; }
    uint8_t* At(int x, int y) { return &bytes[OffsetOf(x, y)]; }
    const uint8_t* At(int x, int y) const { return &bytes[OffsetOf(x, y)]; }
    /// Turns it upside down; GL counts rows from the bottom.
    void FlipRows();
    /// Multiplies the colour of `Rgba` pixels by their alpha; other formats stay as they are.
    void Premultiply();
    /// Half its size each way, at least one pixel, as GL makes a smaller copy: each pixel is what the picture holds at
    /// its middle, between the four nearest pixels. Colour should be multiplied by alpha first.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> bytes;

private:
    size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * width + x) * BytesPerPixel(); }
};

/// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Quorvane

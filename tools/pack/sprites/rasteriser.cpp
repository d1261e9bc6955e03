/*
 * Renders a drawing's SVG through librsvg and cairo into a bitmap of the size asked for. Cairo
 * writes straight into the bitmap's own bytes, which are then rewritten in place as straight RGBA,
 * and any failure is raised through the drawing's settings.
 */
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

#include "pack/sprites/drawing.h"

namespace Quorvane {
namespace {

template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Takes over the error, which is freed as the exception leaves.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    drawing.settings.Fail(std::string("cannot be drawn: ") + (error ? error->message : "out of memory"));
}

/// The drawing library's pixels are native words of premultiplied ARGB.
void ToStraightRgba(Bitmap& bitmap) {
    for (size_t at = 0; at < bitmap.bytes.size(); at += 4) {
        uint32_t word = 0;
        std::memcpy(&word, &bitmap.bytes[at], sizeof word);
        const uint32_t alpha = word >> 24;
        // Skipped because the division below would be by zero.
        if (alpha == 0)
            continue;
        // Divides the alpha out, rounding to nearest: 64 under alpha 128 gives (64 * 255 + 64) /
        // 128 = 128. The word was copied out first, so overwriting its bytes is harmless.
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t premultiplied = (word >> (16 - 8 * channel)) & 0xFF;
            bitmap.bytes[at + channel] =
                static_cast<uint8_t>(std::min(255u, (premultiplied * 255 + alpha / 2) / alpha));
        }
        bitmap.bytes[at + 3] = static_cast<uint8_t>(alpha);
    }
}

} // namespace

Bitmap Rasterise(const Drawing& drawing, int width, int height) {
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(drawing.svg.data());
    const Owned<RsvgHandle, g_object_unref> document(rsvg_handle_new_from_data(data, drawing.svg.size(), &error));
    if (!document)
        Fail(drawing, error);

    Bitmap bitmap(width, height);
    // Borrows the bitmap's memory, so the bitmap is declared first and outlives the surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        Fail(drawing, error);
    // Completes any pending drawing before the bytes are read directly.
    cairo_surface_finish(surface.get());
    ToStraightRgba(bitmap);
    return bitmap;
}

} // namespace Quorvane

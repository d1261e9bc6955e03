#pragma once

#include <string>

#include "pack/sprites/drawing_library.h"
#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace Quorvane {

/// One symbol or variant, cut loose from its sheet.
struct Drawing {
    /// An SVG document with exactly what the drawing uses, so it changes only when the picture does.
    std::string svg;
    /// In design pixels.
    Vec2 size{};
    /// Where the drawing's own (0, 0) lies in that box, from the bottom left, 0 to 1.
    Vec2 origin{};
    /// Its id and place, and the sprite attributes in force: its own, its original's and its sheet's.
    Element settings;
};

/// Throws a `ContentError` on a mistake in the picture or in anything that it uses.
Drawing ComposeDrawing(const DrawingLibrary& library, const DrawingLibrary::Entry& picture);

/// The drawing stretched over that many texels.
Bitmap Rasterise(const Drawing& drawing, int width, int height);

} // namespace Quorvane

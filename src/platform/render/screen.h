#pragma once

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace Quorvane {

/// The screen as the game measures it, from the bottom left. It is the canvas's size however large the window is,
/// so that no rule of play depends on the window.
struct Screen {
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 2160;

    static Vec2 Size() { return Vec2(kWidth, kHeight); }
    /// Where the screen lies in a window: as large as fits, centred between bars.
    static PixelRect Viewport(int windowWidth, int windowHeight);
    /// The screen point under a window's pixel, which is counted from the top left.
    static Vec2 FromWindow(Vec2 pixel, int windowWidth, int windowHeight);
};

} // namespace Quorvane

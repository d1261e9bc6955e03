/*
 * Fits the screen into a window in whole pixels, and maps window pixels back through the same
 * rectangle.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace Quorvane {

PixelRect Screen::Viewport(int windowWidth, int windowHeight) {
    // At least 1, so that FromWindow never divides by zero. A window of 1920 by 1080 gives 540 by
    // 1080 at x 690.
    const int width = std::max(1, std::min(windowWidth, windowHeight * kWidth / kHeight));
    const int height = width * kHeight / kWidth;
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vec2 Screen::FromWindow(Vec2 pixel, int windowWidth, int windowHeight) {
    const PixelRect viewport = Viewport(windowWidth, windowHeight);
    const Vec2 share = (pixel - Vec2(viewport.x, viewport.y)) / Vec2(viewport.width, viewport.height);
    return Vec2(share.x, 1 - share.y) * Size();
}

} // namespace Quorvane

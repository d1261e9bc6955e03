#pragma once

#include <memory>

#include "platform/render/bitmap.h"

namespace Quorvane {

class Device;
class DrawList;

/// Draws the running world with the GL context that is current from its making to its end. It may be made at any time
/// and may outlive any number of worlds: they hold nothing of GL.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws every enabled camera, with the screen fitted between bars into a window of this many pixels.
    void Draw(int windowWidth, int windowHeight);
    /// The screen as it was last drawn, without the bars. Call it before the window's buffers are swapped.
    Bitmap ReadPixels() const;
    /// Waits until the frame is really drawn, for timing it.
    void Finish() const;
    /// How many the last frame took.
    int DrawCalls() const { return drawCalls_; }

private:
    std::unique_ptr<Device> device_;
    std::unique_ptr<DrawList> list_;
    PixelRect viewport_;
    int drawCalls_ = 0;
};

} // namespace Quorvane

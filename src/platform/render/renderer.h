#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include "platform/render/bitmap.h"

namespace Quorvane {

/// How the pictures that something waits for are loaded.
enum class PictureLoading { AtOnce, Aside };

class Camera;
class Device;
class DrawList;
struct Environment;

/// Draws the running world with the GL context that is current from its making to its end. It may be made at any time
/// and may outlive any number of worlds: they hold nothing of GL.
class Renderer {
public:
    /// Loading aside, what waits for its pictures (`Canvas::Hold`, a camera that starts) gets them from a thread of
    /// their own, a few milliseconds a frame, and no frame waits for them. Else every picture loads in the frame that
    /// needs it, as pictures that are read back want.
    explicit Renderer(PictureLoading loading = PictureLoading::AtOnce);
    ~Renderer();

    /// Draws every enabled camera, with the screen fitted between bars into a window of this many pixels. While a
    /// camera that has just started waits for its pictures to load, the cameras of the last frame draw instead.
    void Draw(int windowWidth, int windowHeight);
    /// The screen as it was last drawn, without the bars. Call it before the window's buffers are swapped.
    Bitmap ReadPixels() const;
    /// Waits until the frame is really drawn, for timing it.
    void Finish() const;
    /// Whether something was left out of the last frame while its pictures load: a window, or the view of a camera
    /// that started, in whose place the cameras before it drew.
    bool Waits() const { return waiting_; }
    /// How many the last frame took.
    int DrawCalls() const { return drawCalls_; }

private:
    /// Those to draw this frame.
    std::vector<Camera*> CamerasToDraw(const Environment& environment);
    void DrawCamera(const Camera& camera, const Environment& environment);
    Vec2 PixelsOf(const Camera& camera) const;

    std::unique_ptr<Device> device_;
    std::unique_ptr<DrawList> list_;
    PixelRect viewport_;
    int drawCalls_ = 0;
    std::vector<Ref<Camera>> lastCameras_;
    bool waiting_ = false;
};

} // namespace Quorvane

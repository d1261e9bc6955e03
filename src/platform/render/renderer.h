#pragma once

#include <memory>
#include <span>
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
class RenderTexture;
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
    ///
    /// A camera that draws into a texture draws nothing while nothing shows its picture: it leaves it undrawn in every
    /// frame after one in which nothing was drawn with it or waited for it, and draws it, first, in the frame that
    /// something is. One that stops while it leaves its picture undrawn, or before it has drawn it, draws it once more,
    /// so that its picture is what it saw last. Whatever shows the picture of a camera that is on, in a frame that it
    /// does not draw in, waits until it does.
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
    /// The cameras that drew in the last frame, in turn, while the world has not changed since.
    std::span<const Camera* const> CamerasDrawn() const { return drawn_; }

private:
    /// Those to draw this frame.
    std::vector<Camera*> CamerasToDraw(const Environment& environment);
    /// Takes out those whose pictures nothing showed in the last frame, and keeps them aside.
    void LeaveUnwatched(std::vector<Camera*>& cameras);
    /// Draws the pictures of cameras that stopped since the last frame before they drew what they saw.
    void DrawStopped(const std::vector<Camera*>& cameras, const Environment& environment);
    void DrawCamera(const Camera& camera, const Environment& environment);
    /// Draws those of the pictures whose cameras were kept aside in this frame; false if there was none.
    bool DrawWanted(std::span<const std::shared_ptr<RenderTexture>> pictures, const Environment& environment);
    Vec2 PixelsOf(const Camera& camera) const;

    std::unique_ptr<Device> device_;
    std::unique_ptr<DrawList> list_;
    PixelRect viewport_;
    int drawCalls_ = 0;
    std::vector<Ref<Camera>> lastCameras_;
    bool waiting_ = false;
    /// The cameras of this frame that draw into textures nothing showed, and those that drew into textures in the last.
    std::vector<Camera*> unwatched_;
    std::vector<Ref<Camera>> filming_;
    std::vector<const Camera*> drawn_;
};

} // namespace Quorvane

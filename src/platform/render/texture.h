#pragma once

#include <functional>
#include <memory>

#include "platform/core/asset.h"
#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace Quorvane {

class Material;

/// A picture that things are drawn with. It needs no GL: the renderer makes its own copy when it first draws it.
/// UVs run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public Asset {
public:
    ASSET_KIND("Texture")

    using Decoder = std::function<Bitmap(RowOrder)>;

    explicit Texture(Bitmap bitmap);
    /// Keeps no pixels: `decode` is called whenever they are needed, with its rows in the order asked, and may throw
    /// std::runtime_error.
    Texture(int width, int height, Decoder decode);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect UvOf(const PixelRect& pixels) const;

    /// A copy of the pixels. Pictures that are made by drawing have none to give.
    Bitmap Pixels(RowOrder order = RowOrder::TopDown) const;
    /// The pixels, to be changed now; the next frame shows the change.
    Bitmap& Edit();
    /// What decodes its pixels, from data that never changes, so that any thread may call a copy of it. Null for
    /// pixels that it keeps, as it does once edited.
    const Decoder& PixelSource() const { return decode_; }
    /// The pixels that it keeps, without copying them; null while it decodes them.
    const Bitmap* KeptPixels() const { return decode_ ? nullptr : &bitmap_; }
    /// Counts the edits, so that a copy can tell when it is stale.
    unsigned Revision() const { return revision_; }

    /// Whether UVs beyond 0..1 repeat the picture rather than its edge.
    bool repeats = false;
    /// Whether smaller copies are kept, so that it stays smooth when drawn small. Every edit remakes them.
    bool mipmapped = true;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

private:
    int width_ = 0;
    int height_ = 0;
    Decoder decode_;
    Bitmap bitmap_;
    unsigned revision_ = 0;
};

/// A camera's target. It keeps its last picture after the camera stops.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
};

/// Two floats a texel, stepped by a shader that reads the previous step from its input `previous`.
/// Steps wait until the texture is next drawn, so one that nobody sees costs nothing.
class SimulationTexture final : public Texture {
public:
    SimulationTexture(int width, int height, std::shared_ptr<Material> start, std::shared_ptr<Material> step)
        : Texture(width, height), start_(std::move(start)), step_(std::move(step)) {}

    void Step(int count) { stepsAsked_ += count; }
    int64_t StepsAsked() const { return stepsAsked_; }
    const Material& StartMaterial() const { return *start_; }
    const Material& StepMaterial() const { return *step_; }

private:
    std::shared_ptr<Material> start_;
    std::shared_ptr<Material> step_;
    int64_t stepsAsked_ = 0;
};

} // namespace Quorvane

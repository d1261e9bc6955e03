#pragma once

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace Quorvane {

/// A texture's pixels on the GPU, multiplied by their alpha.
class GpuTexture {
public:
    /// What a copy takes of its texture besides the pixels, read where the texture is used.
    struct Sampling {
        bool mipmapped = true;
        bool repeats = false;
        unsigned revision = 0;
    };

    class Spares;

    explicit GpuTexture(const Texture& source);
    /// Storage alone, to be filled by `Fill`: in software GL, making the storage of a large page takes several times
    /// as long as filling it.
    GpuTexture(glm::ivec2 size, PixelFormat format, const Sampling& sampling);

    static Sampling SamplingOf(const Texture& source) { return {source.mipmapped, source.repeats, source.Revision()}; }
    /// The pixels as a copy takes them, the full size first and then each smaller copy that it keeps, from what decodes
    /// them; it may be called on any thread. Blank when they cannot be decoded, and then `error` tells why.
    static std::vector<Bitmap> Decode(const Texture::Decoder& decode, bool mipmapped, std::string& error);

    /// Binds it to the active unit, after taking over any edit. `frame` is the number of the frame being drawn, and
    /// `spares` the storage that edits of other copies left over.
    void Bind(const Texture& source, int64_t frame, Spares& spares);
    /// Pixels of its size and format, from `Decode`.
    void Fill(const std::vector<Bitmap>& levels, const Sampling& sampling);
    /// What its levels take in the GPU's memory.
    size_t Bytes() const { return bytes_; }

private:
    /// What storage of GL's can be taken for another copy's: the same size, format and sampling.
    struct Shape {
        glm::ivec2 size{0};
        bool alphaOnly = false;
        int levels = 0;
        bool repeats = false;

        bool operator==(const Shape&) const = default;
    };

    void TakeEdit(const Texture& source, int64_t frame, Spares& spares);
    void Upload(const Texture& source);
    void Upload(const std::vector<Bitmap>& levels, const Sampling& sampling);
    /// Fills the full size from pixels that run from the top, a band of rows at a time.
    void FillFromTop(const Bitmap& pixels);
    void MakeStorage(glm::ivec2 size, PixelFormat format, const Sampling& sampling);

    GlTexture texture_;
    /// Of its storage, which is made with the first upload.
    glm::ivec2 size_{0};
    Shape shape_;
    size_t bytes_ = 0;
    unsigned revision_ = 0;
    /// The last frame that drew with it.
    int64_t drawnInFrame_ = -1;
};

/// Storage that an edit took a copy away from while a frame was drawing with it, one of each shape, for the next such
/// edit to take once that frame has been drawn. The glyph pages share one, of 1 MiB.
class GpuTexture::Spares {
public:
    /// One of that shape that the frame being drawn does not draw with, or none.
    std::optional<GlTexture> Take(const Shape& shape, int64_t frame);
    /// In place of any that it had of that shape.
    void Keep(const Shape& shape, GlTexture texture, int64_t frame);

private:
    struct Spare {
        Shape shape;
        GlTexture texture;
        int64_t drawnInFrame;
    };

    std::vector<Spare> spares_;
};

/// A texture that can be drawn into.
class GpuSurface {
public:
    GpuSurface(const Texture& size, GLenum format, bool mipmapped);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }
    /// Makes it the target, whole.
    void DrawInto() const;
    /// Begins and sends off a drawing that clears its first pixel, without waiting for the last drawing; then the
    /// target and scissor are as they were.
    void DrawNothing() const;

private:
    int width_;
    int height_;
    GlTexture texture_;
    GlFramebuffer framebuffer_;
};

/// A render texture's colour and depth.
class GpuRenderTarget : public GpuSurface {
public:
    explicit GpuRenderTarget(const RenderTexture& source);

    /// Whether a camera has drawn into it yet.
    bool drawn = false;
    /// Whether its camera has left it undrawn in a frame since, so that it may not show what the camera sees.
    bool undrawn = false;
    /// The last frame in which a list was drawn with it or waited for it.
    int64_t shownInFrame = -1;

private:
    GlRenderbuffer depth_;
};

/// The two states of a simulation, of which each step reads one and writes the other.
class GpuSimulation {
public:
    /// Covers the target with a material, which may read the given state.
    using Fill = std::function<void(const Material&, const GpuSurface& previous)>;

    explicit GpuSimulation(const SimulationTexture& source);

    /// Runs the steps that were asked for since the last call. It leaves another target bound.
    void CatchUp(const SimulationTexture& source, const Fill& fill);
    const GpuSurface& Current() const { return states_[0]; }

private:
    void Advance(const Material& material, const Fill& fill);

    std::array<GpuSurface, 2> states_;
    bool started_ = false;
    int64_t stepsDone_ = 0;
};

/// Four smooth, unrelated noises that repeat in every direction; one fetch of it replaces many sums in a shader.
GlTexture MakeNoiseVolume();

} // namespace Quorvane

#pragma once

#include <array>
#include <functional>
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

    explicit GpuTexture(const Texture& source);
    /// Storage alone, to be filled by `Fill`: in software GL, making the storage of a large page takes several times
    /// as long as filling it.
    GpuTexture(glm::ivec2 size, PixelFormat format, const Sampling& sampling);

    static Sampling SamplingOf(const Texture& source) { return {source.mipmapped, source.repeats, source.Revision()}; }
    /// The pixels as a copy takes them, the full size first and then each smaller copy that it keeps, from what decodes
    /// them; it may be called on any thread. Blank when they cannot be decoded, and then `error` tells why.
    static std::vector<Bitmap> Decode(const Texture::Decoder& decode, bool mipmapped, std::string& error);

    /// Binds it to the active unit, after taking over any edit.
    void Bind(const Texture& source);
    /// Pixels of its size and format, from `Decode`.
    void Fill(const std::vector<Bitmap>& levels, const Sampling& sampling);
    /// What its levels take in the GPU's memory.
    size_t Bytes() const { return bytes_; }

private:
    void Upload(const Texture& source);
    void Upload(const std::vector<Bitmap>& levels, const Sampling& sampling);
    void MakeStorage(glm::ivec2 size, PixelFormat format, const Sampling& sampling);

    GlTexture texture_;
    /// Of its storage, which is made with the first upload.
    glm::ivec2 size_{0};
    size_t bytes_ = 0;
    unsigned revision_ = 0;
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

#include "platform/render/gl/gpu_texture.h"

#include <algorithm>
#include <bit>
#include <random>
#include <string_view>

#include "platform/core/log.h"

namespace Quorvane {
namespace {

/// Full, half, quarter and eighth size. Smaller ones would mix the neighbours in an atlas.
constexpr int kMipLevels = 4;
/// An edited picture is given to GL in bands of rows of about this many bytes, each turned upside down on the way:
/// memory that the heap keeps at hand, where a copy of a whole glyph page would be fresh memory each time.
constexpr size_t kBandBytes = size_t{256} << 10;
/// A simulation that was out of sight does not make up for all the time it missed.
constexpr int64_t kMostStepsAtOnce = 6;

constexpr int kNoiseSide = 64;
constexpr int kNoiseBlurPasses = 4;
constexpr float kNoiseDeviation = 0.17f;

void SetSampling(GLenum target, GLint shrinking, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shrinking);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(target, axis, wrap);
}

int LevelsFor(glm::ivec2 size, bool mipmapped) {
    const int possible = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    return mipmapped ? std::min(kMipLevels, possible) : 1;
}

GLenum SimulationFormat() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_OES_texture_float_linear") != std::string_view::npos ? GL_RG32F : GL_RG16F;
}

/// Averages each cell with its two neighbours along the axis whose cells lie `stride` apart.
void BlurAlong(std::vector<Vec4>& cells, size_t stride) {
    const std::vector<Vec4> sharp = cells;
    const size_t axisBits = (kNoiseSide - 1) * stride;
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t line = i & ~axisBits;
        cells[i] =
            (sharp[line | ((i - stride) & axisBits)] + sharp[i] + sharp[line | ((i + stride) & axisBits)]) / 3.0f;
    }
}

} // namespace

GpuTexture::GpuTexture(const Texture& source) {
    Upload(source);
}

GpuTexture::GpuTexture(glm::ivec2 size, PixelFormat format, const Sampling& sampling) {
    MakeStorage(size, format, sampling);
}

// The smaller copies are made here rather than by GL. Software GL draws each as a drawing of its own, begun while the
// last is still being drawn, in memory that it keeps ever after with what it drew with (see `TargetFramebuffer`); and
// made here, they are made on the loader's thread when pictures load aside.
std::vector<Bitmap> GpuTexture::Decode(const Texture::Decoder& decode, bool mipmapped, std::string& error) {
    std::vector<Bitmap> levels;
    try {
        levels.push_back(decode(RowOrder::BottomUp));
        levels[0].Premultiply();
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return {Bitmap(1, 1)};
    }
    const int count = LevelsFor({levels[0].width, levels[0].height}, mipmapped);
    while (static_cast<int>(levels.size()) < count)
        levels.push_back(levels.back().Halved());
    return levels;
}

void GpuTexture::Bind(const Texture& source, int64_t frame, Spares& spares) {
    if (revision_ != source.Revision())
        TakeEdit(source, frame, spares);
    drawnInFrame_ = frame;
    glBindTexture(GL_TEXTURE_2D, texture_);
}

// Software GL waits for all that is being drawn before it changes the pixels of a texture that it may be drawing with:
// a glyph page that a window's new characters edit waited so for the hall's drawing, 20 ms and more on a busy machine.
// So an edit that comes once this frame has drawn with the copy goes into other storage, and the frame's drawing goes
// on with the old, which is kept for the next such edit. The frames before have been drawn to the end, and an edit
// that comes before the frame draws with the copy fills it in place. Making storage costs software GL about a
// millisecond for each MiB, most of it the system's, giving it fresh memory; and a window that opens again brings a
// few new characters, which edit a glyph page of 1 MiB, after the hall has drawn its labels from it.
void GpuTexture::TakeEdit(const Texture& source, int64_t frame, Spares& spares) {
    if (drawnInFrame_ == frame) {
        GlTexture inUse = std::move(texture_);
        if (std::optional<GlTexture> spare = spares.Take(shape_, frame))
            texture_ = std::move(*spare);
        else
            size_ = {0, 0};
        spares.Keep(shape_, std::move(inUse), frame);
    }
    const Bitmap* kept = source.KeptPixels();
    if (!kept || source.mipmapped || kept->width != source.Width() || kept->height != source.Height()) {
        Upload(source);
        return;
    }
    if (size_ != glm::ivec2(kept->width, kept->height))
        MakeStorage({kept->width, kept->height}, kept->format, SamplingOf(source));
    FillFromTop(*kept);
    revision_ = source.Revision();
}

/// A damaged picture is reported once and drawn as nothing.
void GpuTexture::Upload(const Texture& source) {
    std::string error;
    const std::vector<Bitmap> levels =
        Decode([&source](RowOrder order) { return source.Pixels(order); }, source.mipmapped, error);
    if (!error.empty())
        Log::Error("A {} x {} texture cannot be drawn: {}", source.Width(), source.Height(), error);
    Upload(levels, SamplingOf(source));
}

void GpuTexture::Upload(const std::vector<Bitmap>& levels, const Sampling& sampling) {
    const glm::ivec2 size(levels[0].width, levels[0].height);
    if (size != size_)
        MakeStorage(size, levels[0].format, sampling);
    Fill(levels, sampling);
}

// All levels are made at once: a texture given its smaller copies later is made again, and its pixels copied.
void GpuTexture::MakeStorage(glm::ivec2 size, PixelFormat format, const Sampling& sampling) {
    const bool alphaOnly = format == PixelFormat::Alpha;
    texture_ = GlTexture();
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    const int levels = LevelsFor(size, sampling.mipmapped);
    shape_ = {size, alphaOnly, levels, sampling.repeats};
    bytes_ = 0;
    for (int level = 0; level < levels; ++level)
        bytes_ +=
            static_cast<size_t>(std::max(1, size.x >> level)) * std::max(1, size.y >> level) * (alphaOnly ? 1 : 4);
    glTexStorage2D(GL_TEXTURE_2D, levels, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // Blending two levels would double the cost of every pixel in software.
    SetSampling(GL_TEXTURE_2D, sampling.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (alphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void GpuTexture::FillFromTop(const Bitmap& pixels) {
    const size_t rowBytes = static_cast<size_t>(pixels.width) * pixels.BytesPerPixel();
    const int bandRows = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int top = 0; top < pixels.height; top += bandRows) {
        const int rows = std::min(bandRows, pixels.height - top);
        Bitmap band(pixels.width, rows, pixels.format);
        for (int row = 0; row < rows; ++row)
            std::copy_n(pixels.At(0, top + rows - 1 - row), rowBytes, band.At(0, row));
        band.Premultiply();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.height - top - rows, band.width, rows,
                        band.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, band.bytes.data());
    }
}

void GpuTexture::Fill(const std::vector<Bitmap>& levels, const Sampling& sampling) {
    revision_ = sampling.revision;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int count = std::min(static_cast<int>(levels.size()), LevelsFor(size_, sampling.mipmapped));
    for (int level = 0; level < count; ++level) {
        const Bitmap& pixels = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height,
                        pixels.format == PixelFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    }
}

std::optional<GlTexture> GpuTexture::Spares::Take(const Shape& shape, int64_t frame) {
    const auto spare = std::ranges::find_if(
        spares_, [&](const Spare& each) { return each.shape == shape && each.drawnInFrame < frame; });
    if (spare == spares_.end())
        return std::nullopt;
    GlTexture texture = std::move(spare->texture);
    spares_.erase(spare);
    return texture;
}

void GpuTexture::Spares::Keep(const Shape& shape, GlTexture texture, int64_t frame) {
    std::erase_if(spares_, [&](const Spare& each) { return each.shape == shape; });
    spares_.push_back({shape, std::move(texture), frame});
}

GpuSurface::GpuSurface(const Texture& size, GLenum format, bool mipmapped)
    : width_(size.Width()), height_(size.Height()) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, LevelsFor({width_, height_}, mipmapped), format, width_, height_);
    SetSampling(GL_TEXTURE_2D, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_CLAMP_TO_EDGE);
    DrawInto();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GpuSurface::DrawInto() const {
    TargetFramebuffer(framebuffer_);
    glViewport(0, 0, width_, height_);
    glScissor(0, 0, width_, height_);
}

void GpuSurface::DrawNothing() const {
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    std::array<GLint, 4> scissor{};
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glScissor(0, 0, 1, 1);
    constexpr std::array<GLfloat, 4> kClear{};
    glClearBufferfv(GL_COLOR, 0, kClear.data());
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
}

GpuRenderTarget::GpuRenderTarget(const RenderTexture& source) : GpuSurface(source, GL_RGBA8, false) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, source.Width(), source.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

GpuSimulation::GpuSimulation(const SimulationTexture& source)
    : states_{GpuSurface(source, SimulationFormat(), source.mipmapped),
              GpuSurface(source, SimulationFormat(), source.mipmapped)} {}

void GpuSimulation::CatchUp(const SimulationTexture& source, const Fill& fill) {
    if (started_ && stepsDone_ == source.StepsAsked())
        return;
    if (!std::exchange(started_, true))
        Advance(source.StartMaterial(), fill);
    for (stepsDone_ = std::max(stepsDone_, source.StepsAsked() - kMostStepsAtOnce); stepsDone_ < source.StepsAsked();
         ++stepsDone_)
        Advance(source.StepMaterial(), fill);
    if (source.mipmapped) {
        Current().Bind();
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GpuSimulation::Advance(const Material& material, const Fill& fill) {
    states_[1].DrawInto();
    fill(material, states_[0]);
    std::swap(states_[0], states_[1]);
}

GlTexture MakeNoiseVolume() {
    std::vector<Vec4> cells(kNoiseSide * kNoiseSide * kNoiseSide);
    std::mt19937 random;
    for (Vec4& cell : cells)
        cell = glm::unpackUnorm4x8(static_cast<uint32_t>(random())) - 0.5f;
    for (int pass = 0; pass < kNoiseBlurPasses; ++pass) {
        for (const size_t stride : {1, kNoiseSide, kNoiseSide * kNoiseSide})
            BlurAlong(cells, stride);
    }

    // Blurring has flattened the values, so spread them again.
    double squares = 0;
    for (const Vec4& cell : cells)
        squares += cell.x * cell.x;
    const float gain = kNoiseDeviation / static_cast<float>(std::sqrt(squares / cells.size()));
    std::vector<glm::u8vec4> texels(cells.size());
    std::ranges::transform(cells, texels.begin(), [gain](const Vec4& cell) {
        return glm::u8vec4(glm::clamp(cell * gain + 0.5f, 0.0f, 1.0f) * 255.0f);
    });

    GlTexture volume;
    glBindTexture(GL_TEXTURE_3D, volume);
    SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_REPEAT);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, kNoiseSide, kNoiseSide, kNoiseSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    return volume;
}

} // namespace Quorvane

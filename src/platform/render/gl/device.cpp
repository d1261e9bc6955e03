#include "platform/render/gl/device.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/core/processor_time.h"
#include "platform/render/gl/glsl.h"

namespace Quorvane {
namespace {

/// What is out of sight leaves the GPU's memory after ten seconds, or 600 frames if they come faster. Compiled shaders
/// too: software GL keeps about a MiB of code and state for each, and an area's are of no use once the player has left
/// it. One seen again is compiled again, in the first frame that draws with it.
constexpr int kIdleFrames = 600;
/// An area's pictures leave it two seconds after its camera has stopped, which is after the transition, when the
/// player has left the area.
constexpr double kLeftSeconds = 2;
/// Pictures take no more than this while some have been unseen for a second, the longest unseen going first: a hall of
/// five rooms shows 65 to 80 MiB of them. So a window just closed gives way to the area that comes back after it, and
/// stays beside it while there is room.
constexpr size_t kTextureBytes = size_t{80} << 20;
constexpr double kSpareSeconds = 1;
constexpr double kStagingMilliseconds = 2;
/// A page's storage costs software GL a millisecond or so for each 1.5 MiB, most of it the system's, giving it fresh
/// memory; from this size on it takes a frame of its own, and one whose drawing has not cost much already (a window's
/// new characters, a camera's first picture), unless it has waited for one a few frames.
constexpr size_t kLargeStorageBytes = size_t{2} << 20;
constexpr double kBusyFrameMilliseconds = 3;
constexpr int kMostDeferredFrames = 6;
/// Software GL keeps its pictures in large blocks, which come and go with what is on the screen. Blocks this large are
/// mapped on their own, so that a dropped picture gives its memory back. Left to itself, the allocator raises this
/// bound when the first such block is freed, and from then on keeps their memory in its heaps.
constexpr int kLargestHeapBlock = 1 << 20;
/// Software GL bins each frame's triangles in many small blocks and frees them all when the frame is drawn: up to 9 MiB
/// in the busiest hall. Fixing the bound above also fixes how much free memory the heap keeps at its end, at 128 KiB,
/// so that every frame gave those blocks back to the system and faulted them in again. Keep a frame's worth.
constexpr int kKeptHeapTop = 16 << 20;
constexpr int kNoiseUnit = 0;
constexpr int kFirstMaterialUnit = 1;
constexpr std::string_view kPreviousState = "previous";

size_t BytesOf(const std::vector<Bitmap>& levels) {
    size_t bytes = 0;
    for (const Bitmap& level : levels)
        bytes += level.bytes.size();
    return bytes;
}

/// One triangle that covers all of clip space, with UVs from 0 to 1 across it.
Mesh WholeTarget() {
    MeshData data;
    data.vertices = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    data.uvs = {{0, 0}, {0, 2}, {2, 0}};
    data.submeshes = {{0, 1, 2}};
    return Mesh(std::move(data));
}

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetSurfaceState(const Shader& shader) {
    const bool opaque = shader.Blending() == Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    glDepthMask(opaque);
    Switch(GL_CULL_FACE, !shader.IsTwoSided());
    Switch(GL_POLYGON_OFFSET_FILL, shader.HasDepthOffset());
}

void SetInput(const GpuProgram::Input& input, const Vec4& value) {
    switch (input.type) {
    case GL_FLOAT:
        return glUniform1fv(input.location, 1, &value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(input.location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(input.location, 1, &value.x);
    case GL_FLOAT_VEC4:
        return glUniform4fv(input.location, 1, &value.x);
    }
}

void SetPlacement(const GpuProgram& program, const Mat4& localToView, const Mat4& viewToClip) {
    // The cofactors turn normals as the inverse would, and a scale of zero does not make them infinite.
    const Vec3 x(localToView[0]);
    const Vec3 y(localToView[1]);
    const Vec3 z(localToView[2]);
    const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
    const glm::mat3 normalToView =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);

    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(program.Locate("localToView"), 1, GL_FALSE, glm::value_ptr(localToView));
    glUniformMatrix3fv(program.Locate("normalToView"), 1, GL_FALSE, glm::value_ptr(normalToView));
    glUniformMatrix4fv(program.Locate("viewToClip"), 1, GL_FALSE, glm::value_ptr(viewToClip));
    glUniform1f(program.Locate("perspective"), viewToClip[2][3]);
}

void SetEnvironment(const GpuProgram& program, const Environment& environment, const Mat4& view) {
    const Vec4 lampPosition = view * Vec4(environment.lampPosition, 1);
    const Vec4 lampDirection = view * Vec4(environment.lampDirection, 0);
    glUniform1f(program.Locate("time"), environment.time);
    glUniform3fv(program.Locate("lampPosition"), 1, &lampPosition.x);
    glUniform3fv(program.Locate("lampDirection"), 1, &lampDirection.x);
    glUniform3fv(program.Locate("lampColor"), 1, &environment.lampColor.x);
    glUniform2fv(program.Locate("lampBeam"), 1, &environment.lampBeam.x);
}

} // namespace

Device::Device(bool loadsAside)
    : textures_(kIdleFrames, kLeftSeconds, kTextureBytes, kSpareSeconds),
      targets_(kKeepForever),
      simulations_(kIdleFrames),
      meshes_(kIdleFrames),
      programs_(kIdleFrames),
      spriteProgram_("for sprites", Glsl::kSpriteVertex, Glsl::kSpriteFragment),
      sharedSpriteProgram_("for sprites of two textures", Glsl::kSpriteVertex, Glsl::kSharedSpriteFragment),
      white_(std::make_shared<Texture>(Bitmap(1, 1, PixelFormat::Rgba, UINT8_MAX))),
      plainShader_(std::make_shared<Shader>("for plain surfaces", Glsl::kPlainSurface)),
      wholeTarget_(WholeTarget()),
      spare_(*white_, GL_RGBA8, false) {
    using ClipVertex = DrawList::ClipVertex;
    glBindVertexArray(spriteLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_);
    DescribeAttribute<ClipVertex>(0, 4, GL_FLOAT, offsetof(ClipVertex, position));
    DescribeAttribute<ClipVertex>(1, 2, GL_FLOAT, offsetof(ClipVertex, uv));
    DescribeAttribute<ClipVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
    DescribeAttribute<ClipVertex>(3, 1, GL_FLOAT, offsetof(ClipVertex, showsSecond));
    sharedSpriteProgram_.Use();
    glUniform1i(sharedSpriteProgram_.Locate("secondPicture"), 1);

    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -2);
    if (loadsAside)
        loader_ = std::make_unique<PictureLoader>();
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
    // Giving a large picture's memory back to the system takes a few milliseconds, and a camera that starts may send
    // several away at once.
    textures_.LetGoGradually();
}

void Device::BeginFrame() {
    frameBegan_ = ThreadProcessorMilliseconds();
    ++frame_;
}

bool Device::FrameIsBusy() const {
    return ThreadProcessorMilliseconds() - frameBegan_ > kBusyFrameMilliseconds;
}

template <class Visit>
void Device::ForEachTexture(const DrawList& list, Visit visit) const {
    for (const DrawList::Batch& batch : list.Batches()) {
        visit(batch.texture);
        visit(batch.secondTexture);
        if (!batch.mesh)
            continue;
        for (const auto& [input, fallback] : ShaderOf(*batch.material)->Inputs())
            visit(batch.material->TextureFor(input));
    }
}

Device::Prepared Device::Prepare(const DrawList& list) {
    Prepared prepared;
    // A camera whose picture is drawn with, or waited for, draws it in the next frame.
    const auto shown = [&](const std::shared_ptr<RenderTexture>& target) {
        GpuRenderTarget& copy = targets_.Get(target);
        copy.shownInFrame = frame_;
        if ((!copy.drawn || copy.undrawn) && std::ranges::find(prepared.undrawn, target) == prepared.undrawn.end())
            prepared.undrawn.push_back(target);
    };
    ForEachTexture(list, [&](const std::shared_ptr<Texture>& texture) {
        if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture))
            shown(target);
        else if (const auto simulation = std::dynamic_pointer_cast<SimulationTexture>(texture))
            Simulate(simulation);
    });
    for (const DrawList::Wait& wait : list.Waits()) {
        for (const std::shared_ptr<Texture>& texture : wait.textures) {
            if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture))
                shown(target);
        }
    }

    for (const DrawList::Wait& wait : list.Waits()) {
        // Each is asked for, so that all of them load.
        const bool ready = std::ranges::count_if(wait.textures, std::bind_front(&Device::Ready, this)) ==
                               static_cast<std::ptrdiff_t>(wait.textures.size()) &&
                           wait.whole;
        if (ready && !*wait.ready)
            prepared.readied = *wait.ready = true;
        prepared.waiting |= !ready;
    }
    return prepared;
}

void Device::TargetWindow(const PixelRect& viewport) {
    TargetFramebuffer(0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void Device::TargetTexture(const std::shared_ptr<RenderTexture>& texture) {
    GpuRenderTarget& target = targets_.Get(texture);
    target.DrawInto();
    target.drawn = true;
    target.undrawn = false;
}

void Device::Clear(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawList& list, const Environment& environment, const void* viewer) {
    viewer_ = viewer;
    if (std::ranges::find(viewers_, viewer) == viewers_.end())
        viewers_.push_back(viewer);
    // Most views hold only sprites, and are spared the depth buffer.
    const bool hasSolids = std::ranges::any_of(
        list.Batches(), [](const DrawList::Batch& batch) { return batch.mesh && batch.material->IsOpaque(); });
    Switch(GL_DEPTH_TEST, hasSolids);
    if (hasSolids) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    UploadSprites(list);
    size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.mesh)
            DrawMesh(batch, list, environment);
        else
            DrawSprites(batch, firstIndex);
        firstIndex += batch.indices.size();
        ++drawCalls_;
    }
}

int Device::EndFrame() {
    // The next frame begins in the framebuffer that this one ends in, so it waits here (see `TargetFramebuffer`).
    glFinish();
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    textures_.EndFrame(viewers_, now);
    // Pictures that went are given back one a frame, but not in a frame that made a large page's storage; and the
    // heaps' free pages after them, in a frame that gave GL nothing and let nothing go.
    const bool stagedSome = stagingMilliseconds_ > 0;
    const bool letOneGo = !std::exchange(madeLargeStorage_, false) && textures_.LetOneGo();
    picturesWent_ |= letOneGo;
    if (heapFreed_ && !stagedSome && !letOneGo && !textures_.HasGoing()) {
        heapFreed_ = false;
        GiveBackFreeHeap();
    }
    viewers_.clear();
    targets_.EndFrame();
    simulations_.EndFrame({}, now);
    meshes_.EndFrame({}, now);
    programs_.EndFrame({}, now);
    if (loader_) {
        loader_->EndFrame();
        for (auto staged = staged_.begin(); staged != staged_.end();)
            staged = std::exchange(staged->second.asked, false) ? std::next(staged) : staged_.erase(staged);
        stagingMilliseconds_ = 0;
    }
    return std::exchange(drawCalls_, 0);
}

// Software GL keeps what a drawing used, deleted pictures too, until the memory that the drawing was binned in is taken
// again. Framebuffers are drawn one at a time, so one memory serves nearly all (see `TargetFramebuffer`); but a
// drawing whose pictures come to more than 64 MiB, as the hall's can, is binned in two, the second in memory of its
// own, which is only taken again for a drawing begun while another is still being drawn. So once pictures have gone,
// one empty drawing is begun while the frame's is being drawn, and the second memory lets go of them.
void Device::LetGoOfDeletedPictures() {
    if (!std::exchange(picturesWent_, false))
        return;
    spare_.DrawNothing();
    heapFreed_ = true;
}

// The heaps give back only what is free at their ends, and an area or window that goes leaves free blocks all through
// them: its objects, the pieces of its pages while they were put together, its meshes. Pictures go a while after those,
// once the player has left, and then nothing of theirs is drawn any more: a good moment to give the free pages back
// (a few tenths of a millisecond, more after a large area). The end of the main heap keeps a frame's bins.
void Device::GiveBackFreeHeap() {
    malloc_trim(kKeptHeapTop);
}

void Device::UploadSprites(const DrawList& list) {
    joinedIndices_.clear();
    for (const DrawList::Batch& batch : list.Batches())
        joinedIndices_.insert(joinedIndices_.end(), batch.indices.begin(), batch.indices.end());
    glBindVertexArray(spriteLayout_);
    FillBuffer(GL_ARRAY_BUFFER, spriteVertices_, list.Vertices(), GL_STREAM_DRAW);
    FillBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, spriteIndices_, joinedIndices_, GL_STREAM_DRAW);
}

void Device::DrawSprites(const DrawList::Batch& batch, size_t firstIndex) {
    if (batch.secondTexture) {
        sharedSpriteProgram_.Use();
        glActiveTexture(GL_TEXTURE1);
        BindTexture(batch.secondTexture);
    } else {
        spriteProgram_.Use();
    }
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(batch.texture);
    glBindVertexArray(spriteLayout_);
    DrawIndexed(firstIndex, batch.indices.size());
}

void Device::DrawMesh(const DrawList::Batch& batch, const DrawList& list, const Environment& environment) {
    const GpuProgram* program = UseMaterial(*batch.material);
    if (!program)
        return;
    SetPlacement(*program, list.View() * batch.localToWorld, list.Projection());
    SetEnvironment(*program, environment, list.View());
    meshes_.Get(batch.mesh).Draw(batch.submesh);
}

void Device::Simulate(const std::shared_ptr<SimulationTexture>& simulation) {
    simulations_.Get(simulation).CatchUp(*simulation, std::bind_front(&Device::Fill, this));
}

void Device::Fill(const Material& material, const GpuSurface& previous) {
    const GpuProgram* program = UseMaterial(material, &previous);
    if (!program)
        return;
    glDisable(GL_DEPTH_TEST);
    SetPlacement(*program, Mat4(1), Mat4(1));
    wholeTarget_.Draw(0);
    ++drawCalls_;
}

const GpuProgram* Device::UseMaterial(const Material& material, const GpuSurface* previous) {
    const std::shared_ptr<Shader>& shader = ShaderOf(material);
    const GpuProgram& program = programs_.Get(shader);
    if (!program.Use())
        return nullptr;

    SetSurfaceState(*shader);
    BindNoise(program);
    int unit = kFirstMaterialUnit;
    for (const GpuProgram::Input& input : program.Inputs()) {
        if (input.type != GL_SAMPLER_2D) {
            SetInput(input, material.ValueFor(input.name).value_or(input.fallback));
            continue;
        }
        glActiveTexture(GL_TEXTURE0 + unit);
        glUniform1i(input.location, unit++);
        if (previous && input.name == kPreviousState)
            previous->Bind();
        else
            BindTexture(material.TextureFor(input.name));
    }
    return &program;
}

void Device::BindTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        BindTexture(white_);
    else if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture))
        targets_.Get(target).Bind();
    else if (const auto simulation = std::dynamic_pointer_cast<SimulationTexture>(texture))
        simulations_.Get(simulation).Current().Bind();
    else
        textures_.Get(texture, viewer_).Bind(*texture, frame_, spares_);
}

bool Device::HasDrawn(const std::shared_ptr<RenderTexture>& texture) const {
    return targets_.Has(texture) && targets_.Find(texture)->drawn;
}

bool Device::Unwatched(const std::shared_ptr<RenderTexture>& texture) const {
    const GpuRenderTarget* target = targets_.Find(texture);
    return !target || target->shownInFrame < frame_ - 1;
}

void Device::LeaveUndrawn(const std::shared_ptr<RenderTexture>& texture) {
    // One that was never drawn has no storage yet, nor needs any.
    if (targets_.Has(texture))
        targets_.Get(texture).undrawn = true;
}

bool Device::LeftUndrawn(const std::shared_ptr<RenderTexture>& texture) const {
    const GpuRenderTarget* target = targets_.Find(texture);
    return target && target->undrawn;
}

bool Device::PicturesReady(const DrawList& list) {
    bool ready = true;
    // Cameras' pictures are left out, since the camera that draws one may be waiting too.
    ForEachTexture(list, [&](const std::shared_ptr<Texture>& texture) {
        ready &= std::dynamic_pointer_cast<RenderTexture>(texture) || Ready(texture);
    });
    return ready;
}

bool Device::Ready(const std::shared_ptr<Texture>& texture) {
    // A camera's picture is ready once the camera has drawn what it sees.
    if (const auto target = std::dynamic_pointer_cast<RenderTexture>(texture))
        return HasDrawn(target) && !LeftUndrawn(target);
    if (!texture || std::dynamic_pointer_cast<SimulationTexture>(texture) || textures_.Has(texture))
        return true;
    if (!loader_ || !texture->PixelSource()) {
        textures_.Get(texture);
        return true;
    }
    auto staged = staged_.find(texture.get());
    if (staged == staged_.end()) {
        std::optional<PictureLoader::Decoded> decoded = loader_->Take(texture);
        if (!decoded)
            return false;
        if (!decoded->error.empty())
            Log::Error("A {} x {} texture cannot be drawn: {}", texture->Width(), texture->Height(), decoded->error);
        staged =
            staged_
                .emplace(texture.get(), Staged{texture, std::move(decoded->levels), GpuTexture::SamplingOf(*texture)})
                .first;
    }
    staged->second.asked = true;
    return false;
}

// Software GL's storage for a large page costs as much as drawing a frame, and filling it a little: one or the other
// a frame, and small pictures as many as fit; a large page's storage only first, and not in a frame that has already
// cost the drawing thread much. The frame's drawing has been sent off first, so that software GL's
// threads draw it meanwhile; most of the storage's time is the system's, giving the page its memory.
void Device::StageAside() {
    glFlush();
    LetGoOfDeletedPictures();
    if (staged_.empty())
        return;
    for (auto staged = staged_.begin(); staged != staged_.end();) {
        Staged& picture = staged->second;
        if (!picture.asked || stagingMilliseconds_ >= kStagingMilliseconds) {
            ++staged;
            continue;
        }
        const bool filled = picture.copy.has_value();
        const bool large = !filled && BytesOf(picture.levels) >= kLargeStorageBytes;
        if (large && (stagingMilliseconds_ > 0 || (FrameIsBusy() && ++picture.deferred <= kMostDeferredFrames))) {
            ++staged;
            continue;
        }
        madeLargeStorage_ |= large;
        const auto start = std::chrono::steady_clock::now();
        if (filled) {
            picture.copy->Fill(picture.levels, picture.sampling);
            textures_.Put(picture.source, std::move(*picture.copy));
        } else {
            const Bitmap& whole = picture.levels[0];
            picture.copy.emplace(glm::ivec2(whole.width, whole.height), whole.format, picture.sampling);
        }
        stagingMilliseconds_ +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        staged = filled ? staged_.erase(staged) : std::next(staged);
    }
}

void Device::BindNoise(const GpuProgram& program) {
    const GLint location = program.Locate("noiseVolume");
    if (location < 0)
        return;
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    if (!noise_)
        noise_ = MakeNoiseVolume();
    glBindTexture(GL_TEXTURE_3D, *noise_);
    glUniform1i(location, kNoiseUnit);
}

const std::shared_ptr<Shader>& Device::ShaderOf(const Material& material) const {
    return material.shader ? material.shader : plainShader_;
}

} // namespace Quorvane

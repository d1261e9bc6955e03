#pragma once

#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gpu_cache.h"
#include "platform/render/gl/gpu_mesh.h"
#include "platform/render/gl/gpu_program.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/picture_loader.h"
#include "platform/render/material.h"

namespace Quorvane {

/// What surface shaders know of the scene they are in.
struct Environment {
    float time = 0;
    Vec3 lampPosition{0};
    Vec3 lampDirection{0, 0, 1};
    Vec3 lampColor{0};
    /// The beam's radius at the lamp, and what it gains in each unit.
    Vec2 lampBeam{1, 0};
};

/// Turns draw lists into GL calls, and keeps the GPU's copies of what they use. It knows nothing of the scene.
class Device {
public:
    /// Loading aside, the pictures that are waited for are decoded on a thread of their own, and given to GL a few
    /// milliseconds a frame; else at once.
    explicit Device(bool loadsAside = false);

    struct Prepared {
        /// Some wait was marked ready, and what waited may be painted at once.
        bool readied = false;
        /// Some wait is not ready yet.
        bool waiting = false;
        /// Cameras' pictures that it is drawn with or waits for, which their cameras have not drawn yet or left
        /// undrawn.
        std::vector<std::shared_ptr<RenderTexture>> undrawn;
    };

    /// Call it before anything else of a frame.
    void BeginFrame();
    /// Does the drawing that the list's own textures need first, and gets its waits' pictures ready. Call it before
    /// choosing the target.
    Prepared Prepare(const DrawList& list);
    bool LoadsAside() const { return loader_ != nullptr; }
    /// Whether a camera has drawn into the texture yet.
    bool HasDrawn(const std::shared_ptr<RenderTexture>& texture) const;
    /// Whether no list of the last frame was drawn with the texture or waited for it.
    bool Unwatched(const std::shared_ptr<RenderTexture>& texture) const;
    /// Its camera draws nothing into it in this frame: until it does, it counts as not drawn, and what waits for it
    /// waits.
    void LeaveUndrawn(const std::shared_ptr<RenderTexture>& texture);
    /// Whether its camera has left it undrawn since it last drew it.
    bool LeftUndrawn(const std::shared_ptr<RenderTexture>& texture) const;
    /// Whether every picture of the list, but those that cameras draw, can be drawn at once. Those that cannot are
    /// being loaded.
    bool PicturesReady(const DrawList& list);
    void TargetWindow(const PixelRect& viewport);
    void TargetTexture(const std::shared_ptr<RenderTexture>& texture);
    void Clear(const Color& color);
    /// `viewer` stands for the camera: the pictures of one that stops drawing are soon let go.
    void Draw(const DrawList& list, const Environment& environment, const void* viewer = nullptr);
    /// Gives GL what has been decoded aside of the pictures that are waited for, a few milliseconds' worth, once the
    /// frame has been drawn. They are ready in a later frame.
    void StageAside();
    /// Returns the number of draw calls since the last frame's end.
    int EndFrame();

private:
    /// Visits every texture that the list draws with.
    template <class Visit>
    void ForEachTexture(const DrawList& list, Visit visit) const;
    void LetGoOfDeletedPictures();
    void GiveBackFreeHeap();
    /// Whether the drawing thread has already spent so long on this frame that a large step had better wait.
    bool FrameIsBusy() const;
    void UploadSprites(const DrawList& list);
    void DrawSprites(const DrawList::Batch& batch, size_t firstIndex);
    void DrawMesh(const DrawList::Batch& batch, const DrawList& list, const Environment& environment);
    void Simulate(const std::shared_ptr<SimulationTexture>& simulation);
    void Fill(const Material& material, const GpuSurface& previous);
    /// Null when its shader did not compile.
    const GpuProgram* UseMaterial(const Material& material, const GpuSurface* previous = nullptr);
    void BindTexture(const std::shared_ptr<Texture>& texture);
    /// Whether the texture can be drawn with at once; if not, it is being loaded, and `StageAside` goes on with it. A
    /// camera's picture can be once the camera has drawn it, and not while the camera leaves it undrawn.
    bool Ready(const std::shared_ptr<Texture>& texture);
    void BindNoise(const GpuProgram& program);
    const std::shared_ptr<Shader>& ShaderOf(const Material& material) const;

    GpuCache<Texture, GpuTexture> textures_;
    GpuTexture::Spares spares_;
    GpuCache<RenderTexture, GpuRenderTarget> targets_;
    GpuCache<SimulationTexture, GpuSimulation> simulations_;
    GpuCache<Mesh, GpuMesh> meshes_;
    GpuCache<Shader, GpuProgram> programs_;
    std::unique_ptr<PictureLoader> loader_;
    /// Pictures decoded aside, on their way into GL.
    struct Staged {
        std::shared_ptr<Texture> source;
        std::vector<Bitmap> levels;
        GpuTexture::Sampling sampling;
        std::optional<GpuTexture> copy;
        bool asked = true;
        /// Frames in which its storage waited for a quieter one.
        int deferred = 0;
    };
    std::unordered_map<const Texture*, Staged> staged_;
    /// Spent on them in this frame, and whether that was a large page's storage.
    double stagingMilliseconds_ = 0;
    bool madeLargeStorage_ = false;
    /// The drawing thread's processor time when the frame began, and the frame's number.
    double frameBegan_ = 0;
    int64_t frame_ = 0;

    GpuProgram spriteProgram_;
    GpuProgram sharedSpriteProgram_;
    GlVertexArray spriteLayout_;
    GlBuffer spriteVertices_;
    GlBuffer spriteIndices_;
    std::vector<uint32_t> joinedIndices_;
    const void* viewer_ = nullptr;
    std::vector<const void*> viewers_;

    std::shared_ptr<Texture> white_;
    std::shared_ptr<Shader> plainShader_;
    GpuMesh wholeTarget_;
    std::optional<GlTexture> noise_;
    /// A pixel to draw nothing into, and whether a picture has gone since it was last drawn into.
    GpuSurface spare_;
    bool picturesWent_ = false;
    /// Pictures have gone, and what software GL kept of them with them; the heaps' free pages go at the frame's end.
    bool heapFreed_ = false;
    int drawCalls_ = 0;
};

} // namespace Quorvane

#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/side_context.h"

namespace Quorvane {

/// Makes the GPU's copies of textures on a thread of its own, in a side context, so that no frame waits while a large
/// page is decoded and software GL makes room for it. Only textures that decode their pixels anew can be loaded so;
/// one at a time, in the order first asked for. Their smaller copies are made when they are taken, in the drawing
/// context: software GL draws them, and a context that has drawn keeps the memory it drew with.
class PictureLoader {
public:
    /// Nothing loads when the context cannot be made current on the loader's thread: see `Works`.
    explicit PictureLoader(std::unique_ptr<SideContext> context);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    bool Works() const { return works_; }

    /// The texture's copy once it can be drawn with, after which the loader forgets it. Until then nothing, and the
    /// loading starts or goes on. The texture must decode its pixels anew (`Texture::PixelSource`).
    std::optional<GpuTexture> Take(const std::shared_ptr<Texture>& texture);
    /// Gives up the textures that were not asked for since the last call, so that a window closed before its pictures
    /// came does not keep them.
    void EndFrame();

private:
    /// Owned by the drawing thread, which never lets go of one that the loader's thread has started and not finished.
    struct Job {
        /// Held here, so that only the drawing thread lets go of it.
        std::shared_ptr<Texture> source;
        Texture::Decoder decode;
        GpuTexture::Sampling sampling;
        /// Set on the loader's thread, and read once `done`.
        std::optional<GpuTexture> copy;
        std::string error;
        GLsync fence = nullptr;
        bool done = false;
        bool asked = true;
    };

    void Work(const std::stop_token& stop);
    /// Drops a job that its thread has finished with, or will not start.
    bool Drop(Job& job);

    std::unique_ptr<SideContext> context_;
    bool works_ = false;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job*> queue_;
    /// On the drawing thread only.
    std::unordered_map<const Texture*, std::unique_ptr<Job>> jobs_;
    std::jthread thread_;
};

} // namespace Quorvane

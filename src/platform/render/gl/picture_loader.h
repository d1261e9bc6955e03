#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace Quorvane {

/// Decodes textures' pixels on a thread of its own, so that no frame waits while a large page is put together. Only
/// textures that decode their pixels anew can be loaded so; one at a time, in the order first asked for. It needs no
/// GL.
class PictureLoader {
public:
    struct Decoded {
        /// As `GpuTexture::Decode` gives them.
        std::vector<Bitmap> levels;
        /// Why they are blank, if they are.
        std::string error;
    };

    PictureLoader();
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    /// The texture's pixels once they are decoded, after which the loader forgets them. Until then nothing, and the
    /// decoding starts or goes on. The texture must decode its pixels anew (`Texture::PixelSource`).
    std::optional<Decoded> Take(const std::shared_ptr<Texture>& texture);
    /// Gives up the textures that were not asked for since the last call, so that a window closed before its pictures
    /// came does not keep them.
    void EndFrame();

private:
    /// Owned by the drawing thread, which never lets go of one that the loader's thread has started and not finished.
    struct Job {
        /// Held here, so that only the drawing thread lets go of it.
        std::shared_ptr<Texture> source;
        Texture::Decoder decode;
        bool mipmapped = false;
        /// Set on the loader's thread, and read once `done`.
        Decoded decoded;
        bool done = false;
        bool asked = true;
    };

    void Work(const std::stop_token& stop);
    /// Drops a job that its thread has finished with, or will not start.
    bool Drop(Job& job);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job*> queue_;
    /// On the drawing thread only.
    std::unordered_map<const Texture*, std::unique_ptr<Job>> jobs_;
    std::jthread thread_;
};

} // namespace Quorvane

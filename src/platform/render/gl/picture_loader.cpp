#include "platform/render/gl/picture_loader.h"

#include <algorithm>
#include <future>

#include "platform/core/log.h"

namespace Quorvane {

PictureLoader::PictureLoader(std::unique_ptr<SideContext> context) : context_(std::move(context)) {
    if (!context_)
        return;
    std::promise<bool> started;
    std::future<bool> current = started.get_future();
    thread_ = std::jthread([this, &started](const std::stop_token& stop) {
        const bool made = context_->MakeCurrent();
        started.set_value(made);
        if (!made)
            return;
        Work(stop);
        context_->Release();
    });
    works_ = current.get();
}

PictureLoader::~PictureLoader() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    // What is left is deleted in the drawing context, which shares it.
    for (const auto& [texture, job] : jobs_) {
        if (job->fence)
            glDeleteSync(job->fence);
    }
}

std::optional<GpuTexture> PictureLoader::Take(const std::shared_ptr<Texture>& texture) {
    std::unique_ptr<Job>& job = jobs_[texture.get()];
    if (!job) {
        job = std::make_unique<Job>(
            Job{.source = texture, .decode = texture->PixelSource(), .sampling = GpuTexture::SamplingOf(*texture)});
        job->sampling.smallerCopiesLater = true;
        const std::scoped_lock lock(mutex_);
        queue_.push_back(job.get());
        wake_.notify_one();
        return std::nullopt;
    }
    job->asked = true;
    {
        const std::scoped_lock lock(mutex_);
        if (!job->done)
            return std::nullopt;
    }
    const GLenum state = glClientWaitSync(job->fence, 0, 0);
    if (state == GL_TIMEOUT_EXPIRED)
        return std::nullopt;
    if (!job->error.empty())
        Log::Error("A {} x {} texture cannot be drawn: {}", texture->Width(), texture->Height(), job->error);
    std::optional<GpuTexture> copy = std::move(job->copy);
    glDeleteSync(job->fence);
    if (job->sampling.mipmapped)
        copy->MakeSmallerCopies();
    jobs_.erase(texture.get());
    return copy;
}

void PictureLoader::EndFrame() {
    std::erase_if(
        jobs_, [this](const auto& entry) { return !std::exchange(entry.second->asked, false) && Drop(*entry.second); });
}

bool PictureLoader::Drop(Job& job) {
    const std::scoped_lock lock(mutex_);
    if (const auto waiting = std::ranges::find(queue_, &job); waiting != queue_.end()) {
        queue_.erase(waiting);
        return true;
    }
    if (!job.done)
        return false;
    glDeleteSync(job.fence);
    job.fence = nullptr;
    return true;
}

void PictureLoader::Work(const std::stop_token& stop) {
    while (true) {
        Job* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }))
                return;
            job = queue_.front();
            queue_.pop_front();
        }
        // The job stays where it is while it is neither waiting nor done, so it is safe to fill outside the lock.
        std::string error;
        std::optional<GpuTexture> copy;
        // Whatever fails here must not end the game, which may go on without the picture.
        try {
            copy.emplace(GpuTexture::Decode(job->decode, error), job->sampling);
        } catch (const std::exception& failure) {
            error = failure.what();
            copy.emplace(Bitmap(1, 1), job->sampling);
        }
        // A texture stays alive while any context has it bound, even once the drawing one has deleted it.
        glBindTexture(GL_TEXTURE_2D, 0);
        const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        const std::scoped_lock lock(mutex_);
        job->copy = std::move(copy);
        job->error = std::move(error);
        job->fence = fence;
        job->done = true;
    }
}

} // namespace Quorvane

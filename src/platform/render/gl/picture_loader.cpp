/*
 * Moves decoding off the drawing thread and hands the results back. The first `Take` makes a job
 * and queues it, `Work` fills it, and a later `Take` moves the pixels out and erases the job.
 * `EndFrame` drops jobs that went unasked. The mutex guards the queue and `done`, while `asked`
 * belongs to the drawing thread.
 */
#include "platform/render/gl/picture_loader.h"

#include <algorithm>

#include "platform/render/gl/gpu_texture.h"

namespace Quorvane {

PictureLoader::PictureLoader() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

PictureLoader::~PictureLoader() {
    thread_.request_stop();
    thread_.join();
}

std::optional<PictureLoader::Decoded> PictureLoader::Take(const std::shared_ptr<Texture>& texture) {
    std::unique_ptr<Job>& job = jobs_[texture.get()];
    if (!job) {
        job = std::make_unique<Job>(
            Job{.source = texture, .decode = texture->PixelSource(), .mipmapped = texture->mipmapped});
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
    // Needs no lock: setting `done` is the last thing that the loader's thread does to a job.
    std::optional<Decoded> decoded = std::move(job->decoded);
    jobs_.erase(texture.get());
    return decoded;
}

void PictureLoader::EndFrame() {
    // The exchange also clears `asked` for the next frame. A new job starts with it set, so it
    // outlasts its first call here.
    std::erase_if(
        jobs_, [this](const auto& entry) { return !std::exchange(entry.second->asked, false) && Drop(*entry.second); });
}

bool PictureLoader::Drop(Job& job) {
    const std::scoped_lock lock(mutex_);
    if (const auto waiting = std::ranges::find(queue_, &job); waiting != queue_.end()) {
        queue_.erase(waiting);
        return true;
    }
    // Neither waiting nor done means that it is being filled, so it stays for a later `EndFrame`
    // to drop.
    return job.done;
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
        Decoded decoded;
        // Whatever fails here must not end the game, which may go on without the picture.
        try {
            decoded.levels = GpuTexture::Decode(job->decode, job->mipmapped, decoded.error);
        } catch (const std::exception& failure) {
            // One blank texel, so that the caller still gets a level to show.
            decoded = {{Bitmap(1, 1)}, failure.what()};
        }
        const std::scoped_lock lock(mutex_);
        job->decoded = std::move(decoded);
        job->done = true;
    }
}

} // namespace Quorvane

#pragma once

namespace Quorvane {

/// A GL context that needs no display. It is current on this thread for as long as it lives.
class OffscreenContext {
public:
    /// Throws std::runtime_error, with advice for the player, when the machine has no OpenGL ES 3.
    OffscreenContext(int width, int height);
    ~OffscreenContext();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Release();

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace Quorvane

#pragma once

#include <cstdint>

namespace Quorvane {

class Mixer;

/// The machine's sound device, fed by a mixer for as long as this lives.
class Speaker {
public:
    /// Throws when there is no device.
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void SetPaused(bool paused);

private:
    uint32_t device_ = 0;
};

} // namespace Quorvane

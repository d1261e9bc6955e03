#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Starts and stops the particles of one played effect.
class VFXPlayer final : public Component {
public:
    /// Does nothing while it is playing already.
    void Play();
    void Stop();

    /// Whether the effect is destroyed when it stops, rather than only hidden.
    bool IsRecycle = false;
    /// Seconds after which it stops by itself; 0 or less is never.
    float Duration = 0;
    bool IsDestroy = false;
    float PlayTime = 0;
    bool Playing = false;

    COMPONENT_FIELDS(Component, IsRecycle, Duration)

private:
    void OnDestroy() override { IsDestroy = true; }
};

} // namespace Quorvane

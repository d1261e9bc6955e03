#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Destroys its node after a while of game time, calling back first. If the node goes earlier, the call never comes.
class DelayDestroy final : public Component {
public:
    void Init(float delay, Action callback = {});

private:
    Routine CountDown();
    void OnDestroy() override { callback_ = nullptr; }

    float delay_ = 0;
    Action callback_;
};

} // namespace Quorvane

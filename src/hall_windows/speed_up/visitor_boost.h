#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Sells a while of faster visitors for a video.
class UI_ExhibitSpeedUpCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

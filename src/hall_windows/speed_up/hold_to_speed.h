#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Doubles the game's speed while it is held.
class UI_AExhibitSpeedUpCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

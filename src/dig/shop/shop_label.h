#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The level label over the stone shop.
class UI_DigShopHeaderCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Offers the gold buff, and counts it down.
class UI_ExhibitGoldX2AdvCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

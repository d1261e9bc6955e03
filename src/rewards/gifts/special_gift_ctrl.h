#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Lists the running festivals under the hall window's header.
class UI_SpecialGiftCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

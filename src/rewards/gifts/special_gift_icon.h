#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The festival bonus that a lucky cut of the gap saw brings.
class UI_SpecialGiftIcon final : public Component {
public:
    /// Picks a running festival, shows its currency and credits it.
    void Init();
};

} // namespace Quorvane

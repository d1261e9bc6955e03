#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class ThiefCtrl;

/// The health bar over a thief.
class UI_ThiefHpBarCtrl final : public Component {
public:
    void Init(Ref<ThiefCtrl> thief);
};

} // namespace Quorvane

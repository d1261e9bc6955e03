#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// A thief.
class ThiefCtrl final : public Component {
public:
    void OnClick();
};

} // namespace Quorvane

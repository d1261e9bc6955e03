#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The hall window's button that calls the tour bus.
class UI_ExhibitTourBusCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

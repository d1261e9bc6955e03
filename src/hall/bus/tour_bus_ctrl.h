#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// A tour bus.
class TourBusCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

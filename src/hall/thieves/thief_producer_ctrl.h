#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Decides when a thief comes, and holds him still while the player is elsewhere.
class ThiefProducerCtrl final : public SingletonForMono<ThiefProducerCtrl> {
public:
    void Startup() override;
};

} // namespace Quorvane

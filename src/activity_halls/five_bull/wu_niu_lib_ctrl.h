#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The five-bull library, with a slot for each activity.
class WuNiuLibCtrl final : public SingletonForMono<WuNiuLibCtrl> {
public:
    void Startup() override;

    /// Redraws the slots; called on entering.
    void Init();
};

} // namespace Quorvane

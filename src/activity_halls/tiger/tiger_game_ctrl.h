#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The tiger hall's guessing challenge.
class TigerGameCtrl final : public SingletonForMono<TigerGameCtrl> { // UNBUILT
public:
    /// Set by the GM tool: the master helps without limit.
    bool MGHelp = false;
};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Sells the tickets to a table's booths.
class ExhibitTableOptionsProxy final : public ProxyBase<ExhibitTableOptionsProxy> {
public:
    /// What was paid, in gold or in diamonds; -1, with nothing changed, when the player is short.
    int PayBoothTicket(int boothId);
};

} // namespace Quorvane

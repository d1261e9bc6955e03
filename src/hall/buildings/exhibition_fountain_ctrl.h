#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The fountain, which fills with gold at a pace set by the hall's stars.
class ExhibitionFountainCtrl final : public SingletonForMono<ExhibitionFountainCtrl> {
public:
    void Init();

    /// Does nothing until it is full.
    void CollectGold();
};

} // namespace Quorvane

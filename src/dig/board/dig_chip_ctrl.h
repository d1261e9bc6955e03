#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The board on which the player digs for chips.
class DigChipCtrl final : public SingletonForMono<DigChipCtrl> {
public:
    void Init();
};

} // namespace Quorvane

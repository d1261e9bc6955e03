/*
 * Declares a refill window that adds just its own set-up and click handling to the shared base,
 * along with its proxy.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "stone/windows/power_refill_window.h"

namespace Quorvane {

class UI_PopSliceAddLife : public PowerRefillWindow {};
class PopSliceAddLifeProxy final : public ProxyBase<PopSliceAddLifeProxy> {};

/// Refills the gap saw.
class UI_PopSliceAddLifeLogic final : public UI_PopSliceAddLife {
    void Ready() override;
    void OnADClick();
};

} // namespace Quorvane

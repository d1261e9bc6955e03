#pragma once

#include "foundation/bases/component_singleton.h"
#include "stone/windows/power_refill_window.h"

namespace Quorvane {

class UI_PopTorchAddLife : public PowerRefillWindow {};
class PopTorchAddLifeProxy final : public ProxyBase<PopTorchAddLifeProxy> {};

/// Refills the torch, but only when the video has closed: the power starts to drain at once.
class UI_PopTorchAddLifeLogic final : public UI_PopTorchAddLife {
    void Ready() override;
    void OnADClick();
};

} // namespace Quorvane

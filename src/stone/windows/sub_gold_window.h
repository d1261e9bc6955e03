/*
 * Declares the price-cut window in two layers, a base that holds the widgets and a final class
 * that acts on clicks, and its proxy.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_PopSubGold : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_GatherYesBtn;
    Ref<Button> m_btnClose;
};

/// Halves the prices of a priced booth.
class UI_PopSubGoldLogic final : public UI_PopSubGold {
    void Ready() override;
    void OnGatherClick();
    void GatherClickCallback();
};

class PopSubGoldProxy final : public ProxyBase<PopSubGoldProxy> {};

} // namespace Quorvane

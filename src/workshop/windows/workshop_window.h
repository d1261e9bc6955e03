/*
 * Declares the workshop window in two layers: a base that holds the widgets and finds them in
 * Init, and the logic that reacts to notifications and works on those widgets. The widgets can be
 * used only once Init has run.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Workshop : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_TitleBg;
    Ref<Text> m_Level;
    Ref<Text> m_LevelName;
    Ref<Button> m_LevelUpBtn;
    Ref<Image> m_PriceItem;
    Ref<Text> m_LevelUpPrice;
    Ref<Button> m_SelectSawBtn;
    Ref<Node> m_StoneOpenVFX;
    Ref<Node> m_Hint;
};

/// Lies over the saw while a stone is cut, and hands over to the result.
class UI_WorkshopLogic final : public UI_Workshop {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    // Takes back the announcement made in Ready, however the window comes to be cleared.
    void OnClear() override { SendNotification(STONE_OPEN_ELECTRIC_SAW, false); }

    void RefreshTitle();
    void RefreshLevelUpButton();
    void OpenSliceResult(const Arg& slicedStone);
};

class WorkshopProxy final : public ProxyBase<WorkshopProxy> {};

} // namespace Quorvane

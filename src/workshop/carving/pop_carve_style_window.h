#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {

class UI_PopCarveStyle : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_btnClose;
    Ref<Image> m_CarveItem;
    Ref<Text> m_desc;
    Ref<Text> m_unlock_level;
    Ref<Node> m_unlock;
    Ref<Button> m_btnAD;
    Ref<Button> m_btnGet;
    Ref<Text> m_unlock_price;
    Ref<Text> m_sell_price;
    Ref<Image> m_have;
};

/// Describes a common carving style, and unlocks it for gold or for a video.
class UI_PopCarveStyleLogic final : public UI_PopCarveStyle {
public:
    /// `is_get` says that the style is usable already.
    void Enter(int carve_style_id, bool is_get, int common_id);

private:
    void Ready() override;
    void ShowUnlockTerms();
    void OnGetClick();
    void OnADClick();
    void OnCloseClick() { CloseSelf(); }

    /// Static, because a video's reward may come after the pop-up has been closed.
    static void OnGetCallback(const PCommonCarveStyle& style, const PJade& jade);

    const PJade* pJade = nullptr;
    const PCommonCarveStyle* commonCarveStyle = nullptr;
};

class PopCarveStyleProxy final : public ProxyBase<PopCarveStyleProxy> {};

} // namespace Quorvane

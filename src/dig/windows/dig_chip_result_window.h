#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_DigChipResult : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_ListView;
    Ref<Button> m_ConformBtn;
    Ref<Button> m_AdvClaimBtn;
};

/// Lists the chips of a finished dig, and takes them and the player back to the stone shop.
class UI_DigChipResultLogic final : public UI_DigChipResult {
    void Ready() override;
    void OnConformBtnClick() { EnterExhibition(false); }
    void OnAdvBtnClick();
    void OnVideoWatched() { EnterExhibition(true); }
    void EnterExhibition(bool adv);

    /// A video that was asked for just before confirming may still end while the window is open.
    bool leaving = false;
};

class DigChipResultProxy final : public ProxyBase<DigChipResultProxy> {};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class StoneItemCtrl;

class UI_PopStoneHelpGet : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_btnGet;
};

/// The master hands his choice over. It cannot be declined.
class UI_PopStoneHelpGetLogic final : public UI_PopStoneHelpGet {
public:
    void SetStone(Ref<StoneItemCtrl> stone) { goStone = stone; }

private:
    void Ready() override;
    void OnGetClick();

    Ref<StoneItemCtrl> goStone;
};

class PopStoneHelpGetProxy final : public ProxyBase<PopStoneHelpGetProxy> {};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class StoneItemCtrl;

class UI_PopStoneHelp : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_txtCount;
    Ref<Button> m_btnAD;
    Ref<Button> m_btnClose;
};

/// The master offers, for a video, to point out the stone that holds the jade.
class UI_PopStoneHelpLogic final : public UI_PopStoneHelp {
public:
    /// The reward, which the guide grants without a video.
    void ADCallback();

private:
    void Ready() override;
    void OnADClick();
    void OnCloseClick();
};

class PopStoneHelpProxy final : public ProxyBase<PopStoneHelpProxy> {};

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

#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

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

} // namespace Quorvane

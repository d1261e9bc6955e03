#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_TourBusAdv : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_VisitorText;
    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Offers a busload of visitors for a video.
class UI_TourBusAdvLogic final : public UI_TourBusAdv {
public:
    void CloseWnd() { CloseSelf(); }
    /// Needs no window, as the video outlasts it.
    static void StartBus();

private:
    void Ready() override;
    void OnAdvBtnClick();
};

class TourBusAdvProxy final : public ProxyBase<TourBusAdvProxy> {};

} // namespace Quorvane

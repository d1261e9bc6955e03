#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_m_ZhuLogic;

class UI_Bigturntable : public UIBase {
protected:
    void Init() override;

    Ref<UI_m_ZhuLogic> m_ZhuanP;
    Ref<Text> m_txtCount;
    Ref<Button> m_GB;
    Ref<Button> m_AdvBtn;
    Ref<Text> m_AdvButText;
    Ref<Button> m_Btn;
    Ref<Text> m_ButText;
};

/// The daily lucky wheel: free spins first, then spins for a video. No button answers while it turns.
class UI_BigturntableLogic final : public UI_Bigturntable {
    void Ready() override;
    void WireWhileStill(Ref<Button> button, void (UI_BigturntableLogic::*handler)());
    void DateFun();
    void BigturntableCount();
    void OnAdvClick();
};

class BigturntableProxy final : public ProxyBase<BigturntableProxy> {};

} // namespace Quorvane

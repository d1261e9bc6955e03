#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_AdLoading : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_Loading;
    Ref<Text> m_Text;
    Ref<Node> m_Root;
};

/// Keeps taps away while a video loads, and shows a spinner if that takes more than a second.
class UI_AdLoadingLogic final : public UI_AdLoading {
    void Ready() override;
    void OnClear() override { HideLoading(); }
    Routine ShowLoading();
    void HideLoading();
};

class AdLoadingProxy final : public ProxyBase<AdLoadingProxy> {};

} // namespace Quorvane

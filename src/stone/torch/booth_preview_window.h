#pragma once

#include "stone/windows/inspection_window.h"

namespace Quorvane {

class UI_BoothPreview : public InspectionWindow {
protected:
    void Init() override;

    Ref<Node> m_lowPowerWarning;
    Ref<Node> m_txtTop;
};

/// What lies over the booth while the torch is at a stone. It spends the torch's power and shows what was found.
class UI_BoothPreviewLogic final : public UI_BoothPreview {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override;

    /// The bar, its warnings and the refill button.
    void ShowPower();
    void ShowResult();

    Routine TourchIdentifyEnd();

    /// Under the guide, a search that takes too long succeeds by itself.
    Routine GuideCheckIdentify();

    void OnBackClick();
    void OnBuyClick();
    void OnLifeClick();

    /// The guide's check has not been started yet.
    bool isBeginnerGuide = true;
};

class BoothPreviewProxy final : public ProxyBase<BoothPreviewProxy> {};

} // namespace Quorvane

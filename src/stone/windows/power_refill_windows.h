#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

// The booth's two windows that trade a video for more power.
namespace Quorvane {

enum class AdPlacement;

/// What the two power refills have in common. Whichever inspection window is open takes the power.
class PowerRefillWindow : public UIBase {
public:
    /// The reward.
    void ADCallback();

protected:
    void Init() override;

    /// Shows the amount that a `PConfig` key holds; the button calls `playAd`.
    void Offer(AdPlacement placement, std::string_view amountKey, Action playAd);

    Ref<Text> m_AddLifeText;
    Ref<Button> m_btnAD;
    Ref<Button> m_btnClose;
};

class UI_PopSliceAddLife : public PowerRefillWindow {};
class PopSliceAddLifeProxy final : public ProxyBase<PopSliceAddLifeProxy> {};

/// Refills the gap saw.
class UI_PopSliceAddLifeLogic final : public UI_PopSliceAddLife {
    void Ready() override;
    void OnADClick();
};

class UI_PopTorchAddLife : public PowerRefillWindow {};
class PopTorchAddLifeProxy final : public ProxyBase<PopTorchAddLifeProxy> {};

/// Refills the torch, but only when the video has closed: the power starts to drain at once.
class UI_PopTorchAddLifeLogic final : public UI_PopTorchAddLife {
    void Ready() override;
    void OnADClick();
};

} // namespace Quorvane

#pragma once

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

} // namespace Quorvane

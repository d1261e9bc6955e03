#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// The widgets of a window that offers what was made while the player was away: once as it is, and once doubled for a
/// video. The hall pays gold through one such window and the garden essence through another.
class AbsenceIncomeView : public UIBase {
protected:
    void Init() override;

    /// Shows the amount on the plain offer and twice it on the video's.
    void ShowOffers(int amount);

    Ref<Text> m_IncomeText;
    Ref<Text> m_IncomeText2;
    Ref<Button> m_AdvClaimBtn;
    Ref<Button> m_ClaimBtn;
};

} // namespace Quorvane

/*
 * Finds the widgets of the two offers and writes their amounts. `Init` must have run before
 * `ShowOffers`, which uses both texts unchecked.
 */
#include "foundation/windows/absence_income_view.h"

#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

void AbsenceIncomeView::Init() {
    FindWidget(m_IncomeText, "Root/Content/Income/Value/m_IncomeText");
    FindWidget(m_IncomeText2, "Root/Content2/Income/Value/m_IncomeText2");
    FindWidget(m_AdvClaimBtn, "Root/Content2/m_AdvClaimBtn");
    FindWidget(m_ClaimBtn, "Root/m_ClaimBtn");
}

void AbsenceIncomeView::ShowOffers(int amount) {
    m_IncomeText->SetText(Format("x {0}", amount));
    // An amount of 150 reads "x 150" on the plain offer and "x 300" here.
    m_IncomeText2->SetText(Format("x {0}", 2 * amount));
}

} // namespace Quorvane

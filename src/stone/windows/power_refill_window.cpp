/*
 * Runs a popup that offers power for a video: Offer wires its buttons and shows the amount, and
 * ADCallback announces the reward and closes it.
 */
#include "stone/windows/power_refill_window.h"

#include "channel/event_tracking.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

void PowerRefillWindow::Init() {
    FindWidget(m_AddLifeText, "Root/Content/Image/m_AddLifeText");
    FindWidget(m_btnAD, "Root/m_btnAD");
    FindWidget(m_btnClose, "Root/m_btnClose");
}

void PowerRefillWindow::Offer(AdPlacement placement, std::string_view amountKey, Action playAd) {
    UIHelper::AddButtonClick(m_btnAD, std::move(playAd));
    UIHelper::AddButtonClick(m_btnClose, this, &PowerRefillWindow::CloseSelf);
    EventTracking::OnAdButtonEvent(placement);
    // For display only: a configured 20 reads "+20", while ADCallback sends no amount along.
    m_AddLifeText->SetText(Format("+{0}", Util::GetPConfigByKey(amountKey)));
}

void PowerRefillWindow::ADCallback() {
    SendNotification(ADD_SLICE_LIFE);
    CloseSelf();
}

} // namespace Quorvane

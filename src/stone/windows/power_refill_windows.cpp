/*
 * Defines the two popups that refill a tool's power for a video. Each one's Ready passes its
 * placement, its amount's key and its click handler to Offer; the handler plays the video, and
 * ADCallback then sends ADD_SLICE_LIFE and closes the popup. Both send the same notification, so
 * it does not tell which popup it came from.
 */
#include "stone/windows/power_refill_windows.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopSliceAddLifeLogic);
REGISTER_COMPONENT(UI_PopTorchAddLifeLogic);

void PowerRefillWindow::Init() {
    FindWidget(m_AddLifeText, "Root/Content/Image/m_AddLifeText");
    FindWidget(m_btnAD, "Root/m_btnAD");
    FindWidget(m_btnClose, "Root/m_btnClose");
}

void PowerRefillWindow::Offer(AdPlacement placement, std::string_view amountKey, Action playAd) {
    UIHelper::AddButtonClick(m_btnAD, std::move(playAd));
    UIHelper::AddButtonClick(m_btnClose, this, &PowerRefillWindow::CloseSelf);
    EventTracking::OnAdButtonEvent(placement);
    m_AddLifeText->SetText(Format("+{0}", Util::GetPConfigByKey(amountKey)));
}

void PowerRefillWindow::ADCallback() {
    SendNotification(ADD_SLICE_LIFE);
    CloseSelf();
}

void UI_PopSliceAddLifeLogic::Ready() {
    Offer(AdPlacement::ShouMing, Const::KEY_AD_SLICE_LIFE, Bind(this, &UI_PopSliceAddLifeLogic::OnADClick));
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_SLICE_GAP_CLICK_LIFE_ADV, {m_btnAD, this});
}

void UI_PopSliceAddLifeLogic::OnADClick() {
    // Here the power hangs on GrantOn::Reward, whereas the torch's popup passes GrantOn::Close.
    PlayAdAndReport(AdPlacement::ShouMing, GrantOn::Reward, Bind(this, &PowerRefillWindow::ADCallback));
}

void UI_PopTorchAddLifeLogic::Ready() {
    // Unlike the slice popup, this one has no guide step to check.
    Offer(AdPlacement::TorchLife, Const::KEY_AD_TORCH_LIFE, Bind(this, &UI_PopTorchAddLifeLogic::OnADClick));
}

void UI_PopTorchAddLifeLogic::OnADClick() {
    PlayAdAndReport(AdPlacement::TorchLife, GrantOn::Close, Bind(this, &PowerRefillWindow::ADCallback));
}

} // namespace Quorvane

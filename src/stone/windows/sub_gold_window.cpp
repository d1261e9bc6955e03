/*
 * Offers a price cut for a video. The window changes no price itself: the reward sends
 * BOOTH_WN_SUB_GOLD, leaves the work to its listeners and closes, while the close button leaves
 * without sending anything.
 */
#include "stone/windows/sub_gold_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopSubGoldLogic);

void UI_PopSubGold::Init() {
    FindWidget(m_GatherYesBtn, "Root/m_GatherYesBtn");
    FindWidget(m_btnClose, "Root/m_btnClose");
}

void UI_PopSubGoldLogic::Ready() {
    UIHelper::AddButtonClick(m_GatherYesBtn, this, &UI_PopSubGoldLogic::OnGatherClick);
    UIHelper::AddButtonClick(m_btnClose, this, &UI_PopSubGoldLogic::CloseSelf);
    EventTracking::OnAdButtonEvent(AdPlacement::JiangJia);
}

void UI_PopSubGoldLogic::OnGatherClick() {
    PlayAdAndReport(AdPlacement::JiangJia, GrantOn::Reward, Bind(this, &UI_PopSubGoldLogic::GatherClickCallback));
}

void UI_PopSubGoldLogic::GatherClickCallback() {
    SendNotification(BOOTH_WN_SUB_GOLD);
    CloseSelf();
}

} // namespace Quorvane

/*
 * Ties the shared refill window to the slice video: Ready offers the amount under the slice key,
 * and a click plays the video, whose reward runs the ADCallback inherited from the base.
 */
#include "stone/windows/slice_add_life_window.h"

#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopSliceAddLifeLogic);

void UI_PopSliceAddLifeLogic::Ready() {
    Offer(AdPlacement::ShouMing, Const::KEY_AD_SLICE_LIFE, Bind(this, &UI_PopSliceAddLifeLogic::OnADClick));
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_SLICE_GAP_CLICK_LIFE_ADV, {m_btnAD, this});
}

void UI_PopSliceAddLifeLogic::OnADClick() {
    PlayAdAndReport(AdPlacement::ShouMing, GrantOn::Reward, Bind(this, &PowerRefillWindow::ADCallback));
}

} // namespace Quorvane

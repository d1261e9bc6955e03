/*
 * Shows either the offer of a video or the countdown of a running boost. The time left lives in
 * ExhibitionProxy: the video's callback sets it, and Update reads it afresh to choose the look.
 */
#include "hall_windows/speed_up/visitor_boost.h"

#include "channel/reported_ad.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "hall/exhibition_proxy.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr float kBaseSeconds = 300;

} // namespace

REGISTER_COMPONENT(UI_ExhibitSpeedUpCtrl);

void UI_ExhibitSpeedUpCtrl::OnCreate() {
    const Node& widget = GetNode();
    Brighten = widget.Find("Brighten");
    adv = widget.Find<Image>("SpeedUpBtn/Adv");
    SpeedUpBut = widget.Find<Button>("SpeedUpBtn");
    Progress = widget.Find<Image>("Image/Progress");
    TimeTex = widget.Find<Text>("SpeedUpBtn/TextTime");
    Tex = widget.Find<Text>("SpeedUpBtn/Text");
    UIHelper::AddButtonClick(SpeedUpBut, this, &UI_ExhibitSpeedUpCtrl::OnAdvBtnClick);
}

// Has to run before Update does anything, as maxEnergy starts at -1. A VIP reward of 60, say,
// makes it 360.
void UI_ExhibitSpeedUpCtrl::Init() {
    maxEnergy = kBaseSeconds + VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kSpeedUpSeconds);
    SetBtnState(ExhibitionProxy::Instance().VisitorSpeedUpPower <= 0);
}

void UI_ExhibitSpeedUpCtrl::SetBtnState(bool showAdv) {
    adv->SetEnabled(showAdv);
    Tex->SetEnabled(showAdv);
    TimeTex->SetEnabled(!showAdv);
    Brighten->SetActive(!showAdv);
    SpeedUpBut->interactable = showAdv;
}

void UI_ExhibitSpeedUpCtrl::OnAdvBtnClick() {
    // Copies the seconds, so the callback needs nothing of this component. It sets the power
    // instead of adding to it.
    PlayAdAndReport(AdPlacement::JiaSu, GrantOn::Close,
                    [seconds = maxEnergy] { ExhibitionProxy::Instance().VisitorSpeedUpPower = seconds; });
}

void UI_ExhibitSpeedUpCtrl::Update() {
    // Init has not run yet. The test also keeps zero out of the division below.
    if (maxEnergy <= 0)
        return;
    const float left = ExhibitionProxy::Instance().VisitorSpeedUpPower;
    SetBtnState(left <= 0);
    if (left > 0) {
        // With 75 of 300 seconds left, the bar is a quarter full.
        Progress->fillAmount = left / maxEnergy;
        TimeTex->SetText(Util::CountdownText(left));
    }
}

} // namespace Quorvane

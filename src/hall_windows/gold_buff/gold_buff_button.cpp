/*
 * Mirrors the state of GoldX2AdvProxy on a button by polling it in Update. While the buff is on
 * offer it shows how long the offer lasts, and a click plays an ad; while the buff runs it shows
 * the time left, and a click brings up a tip. In other states the button is hidden.
 */
#include "hall_windows/gold_buff/gold_buff_button.h"

#include "channel/reported_ad.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "hall/gold_x2_adv_proxy.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitGoldX2AdvCtrl);

void UI_ExhibitGoldX2AdvCtrl::OnCreate() {
    const Node& widget = GetNode();
    CDProgress = widget.Find<Image>("CDProgress");
    TimeBg = widget.Find("TimeBg");
    TimeText = widget.Find<Text>("TimeBg/TimeText");
    LeaveProgress = widget.Find<Image>("LeaveProgress");
    TXImage = widget.Find("TXImage");
    UIHelper::AddButtonClick(GetComponent<Button>(), this, &UI_ExhibitGoldX2AdvCtrl::OnGoldX2BtnClick);
}

void UI_ExhibitGoldX2AdvCtrl::Init() {
    // Until this is read, duration is 0 and Update returns early, which also keeps the division
    // below from dividing by zero.
    duration = ConfigInt(Const::KEY_GOLD_X2_CD_TIME);
}

void UI_ExhibitGoldX2AdvCtrl::Update() {
    if (duration <= 0)
        return;
    const GoldX2AdvProxy& buff = GoldX2AdvProxy::Instance();
    const bool offered = buff.mState == GoldX2AdvProxy::EState::WaitLeave;
    const bool running = buff.mState == GoldX2AdvProxy::EState::CoolDown;
    // Hiding by scale leaves the node active, so Update can go on polling and bring the button
    // back.
    GetNode().SetLocalScale(offered || running ? 1.0f : 0.0f);
    UIHelper::SetActive(offered, TXImage, LeaveProgress);
    UIHelper::SetActive(running, CDProgress, TimeBg);

    if (offered)
        LeaveProgress->fillAmount = buff.LeaveProgress();
    if (running) {
        // The end time is on the unscaled clock, so it must be compared with that one. With a
        // duration of 120 and 30 seconds left, the ring is filled to 0.25; past the end it stays
        // at 0.
        const double left = std::max(0.0, buff.cdEndTime - Time::UnscaledElapsed());
        CDProgress->fillAmount = static_cast<float>(left / duration);
        TimeText->SetText(Util::CountdownText(left));
    }
}

void UI_ExhibitGoldX2AdvCtrl::OnGoldX2BtnClick() {
    // The state is read at the click, and the buff is granted when the ad closes, not when it
    // starts.
    if (GoldX2AdvProxy::Instance().mState == GoldX2AdvProxy::EState::WaitLeave)
        PlayAdAndReport(AdPlacement::FanBei, GrantOn::Close, [] { GoldX2AdvProxy::Instance().SetGoldX2Buff(); });
    else
        UIHelper::ShowTips("拾取金币将获得三倍收益！");
}

} // namespace Quorvane

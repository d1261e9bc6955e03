/*
 * Offers a limited number of helps, each paid for with a video. Ready locks the stones and shows
 * how many helps are left; a click plays the video, and ADCallback counts the help, moves the
 * stone with the core to the help slot and opens the window that hands it over.
 */
#include "stone/windows/stone_help_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/windows/booth_area_window.h"
#include "stone/windows/stone_help_get_window.h"

namespace Quorvane {
namespace {

constexpr Vec3 kShownAt{0, 0, -0.06f};

// With 3 helps allowed and 2 used, 1 is left; CountHelp then brings this to 0 and the next opening
// hides the video button.
int HelpsLeft() {
    return HelpStoneCount() - Player().iHelpStoneCount;
}

void CountHelp() {
    // After midnight the count belongs to a day that is over.
    if (DateTime::Now().DayOfYear() != Player().LastLoginDate || HelpsLeft() <= 0)
        return;
    ++Player().iHelpStoneCount;
    MarkSaveChanged();
}

void ShowStoneWithCore() {
    BoothManager& booth = BoothManager::Instance();
    booth.SetHaveStoneCore();
    const Ref<StoneItemCtrl> stone = booth.goHaveCoreStoneCtrl;
    // With no such stone the reward ends here: nothing is moved and no second window opens.
    if (!stone)
        return;
    // The position is local to the help slot, so it is set after the parent.
    stone->GetNode().SetParent(booth.pBoothCtrl->tsHelpStoneSlot, Keep::Local);
    stone->GetNode().SetLocalPosition(kShownAt);
    booth.pBoothCtrl->goBackBgPlane->SetActive(true);
    UIManager::Instance().OpenWndBy(Wnd::PopStoneHelpGet)->GetComponent<UI_PopStoneHelpGetLogic>()->SetStone(stone);
}

} // namespace

REGISTER_COMPONENT(UI_PopStoneHelpLogic);

void UI_PopStoneHelp::Init() {
    FindWidget(m_txtCount, "Root/Content/m_txtCount");
    FindWidget(m_btnAD, "Root/m_btnAD");
    FindWidget(m_btnClose, "Root/m_btnClose");
}

void UI_PopStoneHelpLogic::Ready() {
    UIHelper::AddButtonClick(m_btnAD, this, &UI_PopStoneHelpLogic::OnADClick);
    UIHelper::AddButtonClick(m_btnClose, this, &UI_PopStoneHelpLogic::OnCloseClick);
    BoothManager::Instance().bIsLockStone = true;
    EventTracking::OnAdButtonEvent(AdPlacement::XuanShi);

    m_txtCount->SetText(LocaleManager::GetString("cs_format_17", HelpsLeft()));
    m_btnAD->SetActive(HelpsLeft() > 0);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_BOOTH_HELP_CLICK_ADV, {m_btnAD, this});
}

void UI_PopStoneHelpLogic::OnADClick() {
    // Ready checked the count only when the window opened, so it is checked again before a video
    // is played.
    if (HelpsLeft() <= 0) {
        m_btnAD->interactable = false;
        UIHelper::ShowTips("cs_showtips_3");
        return;
    }
    // The reward makes the VIP report itself, so that the guide's free help counts too.
    PlayAdAndReport(AdPlacement::XuanShi, GrantOn::Reward, Bind(this, &UI_PopStoneHelpLogic::ADCallback),
                    CountsFor::QuestsOnly);
}

void UI_PopStoneHelpLogic::ADCallback() {
    CountHelp();
    ShowStoneWithCore();
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Advertisement, 1);
    CloseSelf();
    UIManager::Instance().CloseWndBy(Wnd::BoothArea);
}

void UI_PopStoneHelpLogic::OnCloseClick() {
    // Closing without a help is the one path here that lifts the lock; after a reward it stays on
    // for the window that follows.
    BoothManager::Instance().bIsLockStone = false;
    CloseSelf();
}

} // namespace Quorvane

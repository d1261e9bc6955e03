/*
 * Shows an ordinary booth's stall and follows the visit through notifications. Ready brings up the
 * stall and resets the daily counts; BOOTH_INIT then carries the booth's id, with which the tools'
 * powers are set from the hall's levels and the title and the offer of help are filled in.
 * BOOTH_CLOSE leads back to the hall. ShowStall and ReturnToHall also serve the window over a
 * priced booth.
 */
#include "stone/windows/booth_area_window.h"

#include <array>

#include "foundation/cameras/module_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {
namespace {

/// From level 1.
constexpr std::array kTitleKeys = {"cs_text_30", "prefab_text_3", "cs_text_31", "string_text_00003"};

constexpr int kFirstBoothWithHelp = 25;

// Day numbers are compared for inequality, so the step from 365 to 1 at New Year resets as well.
// On the same day the counts stay, however often the window opens.
void ResetDailyCounts() {
    UPlayer& player = Player();
    const int today = DateTime::Now().DayOfYear();
    if (player.LastLoginDate == today)
        return;
    player.LastLoginDate = today;
    player.iHelpStoneCount = 0;
    player.iAdReturnGoldCount = 0;
    MarkSaveChanged();
}

bool OffersHelp(const PBooth& booth) {
    return booth.level < PBooth::kDiamondLevel && booth.id >= kFirstBoothWithHelp &&
           Player().iHelpStoneCount < HelpStoneCount() && !BoothManager::Instance().bIsCutCore;
}

} // namespace

REGISTER_COMPONENT(UI_BoothAreaLogic);

// Level 1 takes the first key and level 4 the last; for a level outside 1 to 4 the title keeps its
// text.
void ShowBoothTitle(Text& title, const PBooth& booth) {
    if (booth.level >= 1 && booth.level <= std::ssize(kTitleKeys))
        title.SetText(LocaleManager::GetString(kTitleKeys[booth.level - 1]));
}

int HelpStoneCount() {
    return ConfigInt(Const::KEY_AD_HELP_STONE_COUNT) +
           VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kHelpStones);
}

void StallWindow::ShowStall() {
    BoothManager::Instance().pBoothCtrl->goBackBgPlane->SetActive(false);
    // The booth's camera comes and goes with its module; the other areas only have to switch theirs off.
    SendNotification(CAMERA_OPENED, RTCameraType::Booth);
}

void StallWindow::ReturnToHall() {
    CloseSelf();
    SendNotification(MODULE_HIDE, ModuleType::Booth);
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);
}

void UI_BoothArea::Init() {
    FindWidget(m_txtTitle, "m_txtTitle");
    FindWidget(m_btnHome, "m_btnHome");
    FindWidget(m_AnimShiFu, "m_AnimShiFu");
    FindWidget(m_btnAD, "m_AnimShiFu/m_btnAD");
}

void UI_BoothAreaLogic::Ready() {
    UIHelper::AddButtonClick(m_btnHome, this, &UI_BoothAreaLogic::OnHomeClick);
    UIHelper::AddButtonClick(m_btnAD, this, &UI_BoothAreaLogic::OnADClick);
    ShowStall();
    ResetDailyCounts();
}

// Of the three notifications asked for, only BOOTH_INIT reaches the last branch; without an int
// under "boothId" it is ignored.
void UI_BoothAreaLogic::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == BOOTH_CLOSE)
        CloseBoothAreaWnd();
    else if (args.NotifyID == BOOTH_GOBACK)
        ShowBoothTitle(*m_txtTitle, *BoothManager::Instance().pBooth);
    else if (const std::optional<int> id = args.Args["boothId"].As<int>())
        OnBoothEntered(*id);
}

void UI_BoothAreaLogic::OnBoothEntered(int id) {
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_Booth, {&GetRow<PBooth>(id)});
    // Set at each entry from the hall's levels; TorchCtrl reads its powers from this same uTorch.
    UTorch& power = BoothManager::Instance().uTorch;
    power.SetGapPower(GetRow<PTorchPowerLevel>(Hall().TorchLevel));
    power.SetRealTorchPower(GetRow<PRealTorchPowerLevel>(Hall().RealTorchLevel));
    UpdateInfo(id);
}

// InspectionWindow::OnBack calls this too, as it reopens the window without a BOOTH_INIT to fill
// it in.
void UI_BoothAreaLogic::UpdateInfo(int id) {
    const PBooth& booth = GetRow<PBooth>(id);
    ShowBoothTitle(*m_txtTitle, booth);
    m_AnimShiFu->SetActive(OffersHelp(booth));
    if (m_AnimShiFu->IsActive())
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_BOOTH_HELP_SELECT, {m_btnAD});
}

// Does not leave by itself: the way back to the hall starts when BOOTH_CLOSE reaches
// HandleNotification. PopWindow is opened before POP_BOOTH is sent, so that it is there to hear
// it.
void UI_BoothAreaLogic::OnHomeClick() {
    PostSound("Stop_TiaoShiTou");
    Log::Info("OnHomeClickOnHomeClickOnHomeClick");
    UIManager::Instance().OpenWndBy(Wnd::PopWindow);
    SendNotification(POP_BOOTH);
}

void UI_BoothAreaLogic::OnADClick() {
    UIManager::Instance().OpenWndBy(Wnd::PopStoneHelp);
}

} // namespace Quorvane

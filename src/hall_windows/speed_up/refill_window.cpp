/*
 * Connects the buttons of two windows that differ in what follows the video. The base class finds
 * the widgets in Init and hooks them up in Ready, and a tap on m_AdvBtn goes to the OnAdvBtnClick
 * of the concrete class.
 */
#include "hall_windows/speed_up/refill_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall_windows/speed_up/hold_to_speed.h"
#include "platform/ui/button.h"

namespace Quorvane {
namespace {

void CloseWnd() {
    UIManager::Instance().CloseWndBy(Wnd::ExhibitSpeedUp);
}

} // namespace

REGISTER_COMPONENT(UI_AExhibitSpeedUpLogic);
REGISTER_COMPONENT(UI_ExhibitSpeedUpLogic);

void UI_ExhibitSpeedUp::Init() {
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_ExhibitSpeedUp::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_ExhibitSpeedUp::OnAdvBtnClick);
    UIHelper::AddButtonClick(m_CloseBtn, CloseWnd);
    EventTracking::OnAdButtonEvent(AdPlacement::JiaSu);
}

void UI_AExhibitSpeedUpLogic::OnAdvBtnClick() {
    // Captures nothing of the window, so the reward can still be granted once the window has gone.
    PlayAdAndReport(AdPlacement::JiaSu, GrantOn::Reward, [] {
        Hall().AddSpeedUpPower(UI_AExhibitSpeedUpCtrl::FullEnergy());
        SendNotification(ADV_SPEED_UP_FINISHED);
        CloseWnd();
    });
}

void UI_ExhibitSpeedUpLogic::OnAdvBtnClick() {
    PlayAdAndReport(AdPlacement::JiaSu, GrantOn::Reward, CloseWnd);
}

} // namespace Quorvane

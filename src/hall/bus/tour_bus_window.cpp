/*
 * Offers a tour bus in exchange for a video. Ready fills in the number of visitors for the current
 * bus level, and the video button passes StartBus on as the callback and closes the window.
 */
#include "hall/bus/tour_bus_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_TourBusAdvLogic);

void UI_TourBusAdv::Init() {
    FindWidget(m_VisitorText, "Root/Content/Image/m_VisitorText");
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_TourBusAdvLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_TourBusAdvLogic::OnAdvBtnClick);
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_TourBusAdvLogic::CloseWnd);

    EventTracking::OnAdButtonEvent(AdPlacement::DaBu);
    // The same table field decides how many visitors TourBusCtrl lets out, so the number shown
    // matches the load at that level.
    const int load = GetRow<PTourBusLevel>(Hall().TourBusLevel).load_visitor;
    m_VisitorText->SetText(LocaleManager::GetString("cs_format_23", load));
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_CLICK_BUS_ADV, {m_AdvBtn, this});
}

void UI_TourBusAdvLogic::OnAdvBtnClick() {
    // The window closes on the next line, without waiting for the video. StartBus is therefore
    // static and uses nothing of the window.
    PlayAdAndReport(AdPlacement::DaBu, GrantOn::Close, &StartBus);
    CloseWnd();
}

void UI_TourBusAdvLogic::StartBus() {
    ExhibitionProxy::Instance().StartTourBus();
}

} // namespace Quorvane

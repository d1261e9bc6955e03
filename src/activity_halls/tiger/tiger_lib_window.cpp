/*
 * Fills the library screen with tags: one for each activity row, then one for each visible slot
 * that still waits for an activity. Ready wires the buttons, opens the library's camera and builds
 * the tags. Notifications after that refresh just the amounts in the header, and OnClose leads
 * back to the museum.
 */
#include "activity_halls/tiger/tiger_lib_window.h"

#include "activity_halls/tiger/tiger_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/event_tracking.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall_windows/main/hall_header.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_TigerItemCtrl);
REGISTER_COMPONENT(UI_TigerLibLogic);

void UI_TigerItemCtrl::Init(const PTigerActivity& row) {
    Follow(row, row.name);
    TigerCtrl::Instance().SetFilming(true);
    TigerLibCtrl::Instance().GetActivityCtrlById(activity->Id)->SetFilming(true);
}

void UI_TigerItemCtrl::ExpectInit(Ref<Node> point) {
    Title->SetText("敬请期待");
    // There is no row for Follow to work from, so the slot is set directly.
    Slot2DUI = point;
}

void UI_TigerLib::Init() {
    FindWidget(header, "Header");
    FindWidget(m_Setup, "Header/m_Setup");
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_ItemList, "m_ItemList");
    FindWidget(m_Item, "m_Item");
}

void UI_TigerLibLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_TigerLibLogic::OnClose);
    UIHelper::AddButtonClick(m_Setup, [] { UIManager::Instance().OpenWndBy(Wnd::PopSetup); });
    header->Refresh();
    RTCamera::Open(RTCameraType::TigerLib);
    for (const PTigerActivity& row : Rows<PTigerActivity>())
        AddTag()->Init(row);
    AddComingSoonTags(*TigerLibCtrl::Instance().GetNode().Find("Unopen"));
    EventTracking::OnTigerLibEvent("1");
}

Ref<UI_TigerItemCtrl> UI_TigerLibLogic::AddTag() {
    return ShowCopy(*m_Item, m_ItemList)->GetComponent<UI_TigerItemCtrl>();
}

// Searches the tree from the top and turns back at an inactive node, so hiding a parent also
// leaves out the slots below it. The children of a slot are searched too.
void UI_TigerLibLogic::AddComingSoonTags(Node& group) {
    if (!group.IsActive())
        return;
    if (Contains(group.Name(), "UISlot"))
        AddTag()->ExpectInit(&group);
    for (const Ref<Node>& child : group.Children())
        AddComingSoonTags(*child);
}

// The three notifications are not told apart: whichever arrives, both amounts are refreshed.
void UI_TigerLibLogic::HandleNotification(const NotifyArgs&) {
    header->RefreshGold();
    header->RefreshDiamonds();
}

void UI_TigerLibLogic::OnClose() {
    // Ends the music that TigerLibCtrl::TryEnter starts.
    PostSound("Stop_BGM_CaiShiTou");
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);
    CloseSelf();
}

} // namespace Quorvane

/*
 * Shows the skins on their way in two places: a small button with a count and a countdown, and a
 * window with a row for each delivery. Both draw on SkinsInDelivery and hold shared records from
 * the save, so they read state changes directly. The button searches again when its delivery ends,
 * while the window takes its list once, in Ready, and its rows hide themselves one by one.
 */
#include "hall/buildings/deliveries.h"

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/skin_look.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 216;
constexpr std::uint64_t kFramesBetweenLooks = 10;

/// In the order of the save, which need not be that of their arrival.
std::vector<std::shared_ptr<UBuildingSkin>> SkinsInDelivery() {
    // This is a copy of the list, so the erasing below leaves the save alone. The pointers in it
    // still lead to the saved records.
    auto skins = Hall().BuildingSkins;
    std::erase_if(skins, [](const auto& skin) { return skin->State != UBuildingSkin::kInDelivery; });
    return skins;
}

} // namespace

REGISTER_COMPONENT(UI_BuildingSkinDeliverCDCtrl);
REGISTER_COMPONENT(UI_BuildingSkinDeliverLogic);

void UI_BuildingSkinDeliverCDCtrl::OnCreate() {
    TotalText = GetNode().Find<Text>("Total/Text");
    TimeText = GetNode().Find<Text>("Time/Text");
    UIHelper::AddButtonClick(GetComponent<Button>(), [] { UIManager::Instance().OpenWndBy(Wnd::BuildingSkinDeliver); });
    ExNotify::Instance().RegisterNotify(BUILDING_SKIN_STATE_CHANGED, &UI_BuildingSkinDeliverCDCtrl::HandleNotification,
                                        this);
}

void UI_BuildingSkinDeliverCDCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_BuildingSkinDeliverCDCtrl::CheckNewDelive() {
    const auto skins = SkinsInDelivery();
    buildingSkin = skins.empty() ? nullptr : skins.front();
    TotalText->SetText(ToText(skins.size()));
    // Hidden by scale and left active, since LateUpdate has to go on running to find the next
    // delivery.
    GetNode().SetLocalScale(skins.empty() ? 0.0f : 1.0f);
}

// With a record, the countdown is drawn each frame, and a search follows once no time is left.
// Without one, the search runs on every tenth frame: on 120, but not on 121.
void UI_BuildingSkinDeliverCDCtrl::LateUpdate() {
    // An idle widget also looks again now and then, for a delivery that began without a word to it.
    if (buildingSkin ? !ShowDeliveryTime(*buildingSkin, TimeText) : Time::Frame() % kFramesBetweenLooks == 0)
        CheckNewDelive();
}

void UI_BuildingSkinDeliverItemCtrl::OnCreate() {
    const Node& row = GetNode();
    Icon = row.Find<Image>("Icon");
    Name = row.Find<Text>("Name");
    TimeText = row.Find<Text>("Time/Text");
    UIHelper::AddButtonClick(row.Find<Button>("DeliverBtn"), this, &UI_BuildingSkinDeliverItemCtrl::OnDeliverBtnClick);
    // Sent when the row is created, not when its button is tapped.
    EventTracking::OnAdButtonEvent(AdPlacement::QuickDelive);
}

// Must be called before the first LateUpdate, which uses the record without a null check.
void UI_BuildingSkinDeliverItemCtrl::Init(std::shared_ptr<UBuildingSkin> record) {
    buildingSkin = std::move(record);
    ShowSkin(GetRow<PBuildingSkin>(buildingSkin->ProtoId), Name, Icon);
    Util::ScaleIcon(Icon, kIconSize, kIconSize);
    ShowDeliveryTime(*buildingSkin, TimeText);
}

void UI_BuildingSkinDeliverItemCtrl::LateUpdate() {
    // The state is tested first, so a skin that leaves delivery early hides its row even with time
    // left on its clock.
    if (buildingSkin->State != UBuildingSkin::kInDelivery || !ShowDeliveryTime(*buildingSkin, TimeText))
        SetActive(false);
}

void UI_BuildingSkinDeliverItemCtrl::OnDeliverBtnClick() {
    // The shared record goes along, so the video's callback does not depend on this row still
    // existing.
    DeliverByVideo(buildingSkin);
}

void UI_BuildingSkinDeliver::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_ScrollView, "Root/m_ScrollView");
    FindWidget(m_Item, "Root/m_ScrollView/m_Item");
}

void UI_BuildingSkinDeliverLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_BuildingSkinDeliverLogic::CloseSelf);
    // A delivery that begins while the window is open gets no row until the window is built again.
    for (const auto& skin : SkinsInDelivery())
        ShowCopy(*m_Item, &m_ScrollView->content->GetNode())
            ->AddComponent<UI_BuildingSkinDeliverItemCtrl>()
            ->Init(skin);
}

} // namespace Quorvane

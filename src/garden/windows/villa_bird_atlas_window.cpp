/*
 * Fills a scrolling list with a cell for each bird row of the table and opens a bird's page when
 * its cell is tapped. The window's notification makes the cells; a cell looks up a collected
 * record in the save once, in Init, and keeps both the record and the row for later taps. A tap
 * passes the row on by notification and, for a collected bird, clears the new mark in the save.
 */
#include "garden/windows/villa_bird_atlas_window.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "garden/windows/bird_page.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// A record of the bird whose arrival has been greeted: the bird counts as collected.
std::shared_ptr<UVillaBird> CollectedRecordOf(int birdId) {
    // One bird can have several records. With Id 3 held first with Camer 1 and then with Camer 0,
    // the first is passed over and the second is returned.
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->Id == birdId && bird->Camer == 0)
            return bird;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(UI_ItemDate);
REGISTER_COMPONENT(UI_VillaBirdAtlasLogic);

void UI_ItemDate::OnCreate() {
    const Ref<Node> cell = &GetNode();
    m_BirdData = UIHelper::GetObject(cell, "m_BirdData");
    m_NoBirdData = UIHelper::GetObject(cell, "m_NoBirdData");
    m_newImage = UIHelper::GetObject(cell, "m_BirdData/m_newImage");
    m_Button = UIHelper::Get<Button>(cell, "m_Button");
    m_Icon = UIHelper::Get<Image>(cell, "m_BirdData/m_Icon");
    m_bg = UIHelper::Get<Image>(cell, "m_BirdData/m_bg");
    m_NameText = UIHelper::Get<Text>(cell, "m_BirdData/m_NameText");
    UIHelper::AddButtonClick(m_Button, this, &UI_ItemDate::OnClick);
}

void UI_ItemDate::Init(const PVillaRuiniao& row) {
    // Just the address is kept, so the row must outlive the cell; the caller therefore walks the
    // table by reference.
    pVillaRuiniao = &row;
    uBird = CollectedRecordOf(row.id);
    UIHelper::SetActive(!uBird, m_NoBirdData);
    UIHelper::SetActive(uBird != nullptr, m_BirdData);
    if (!uBird)
        return;
    m_NameText->SetText(BirdName(row));
    UIHelper::SetActive(uBird->New == 1, m_newImage);
    ShowBirdPicture(row, m_Icon, m_bg);
}

void UI_ItemDate::OnClick() {
    UIHelper::SetActive(false, m_newImage);
    // The page fills itself from the notification, so its window is opened before that is sent.
    UIManager::Instance().OpenWndBy(Wnd::VillaBirdDetail);
    SendNotification(VILLA_OPEN_BIRD_DETAIL, pVillaRuiniao);
    // A bird not yet collected still opens its page, but leaves the save untouched.
    if (!uBird)
        return;
    // The mark is cleared on all records of the bird, not just on the one that Init found.
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->Id == pVillaRuiniao->id)
            bird->New = 0;
    }
    MarkSaveChanged();
    SendNotification(VILLA_OBTAINFEED_RIDPOINT);
}

void UI_VillaBirdAtlas::Init() {
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_birdDitu, "m_birdDitu");
    FindWidget(m_ScrollView, "m_ScrollView");
}

void UI_VillaBirdAtlasLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, [] { UIManager::Instance().CloseWndBy(Wnd::VillaBirdAtlas); });
}

void UI_VillaBirdAtlasLogic::HandleNotification(const NotifyArgs& /*args*/) {
    for (const PVillaRuiniao& row : Rows<PVillaRuiniao>())
        ShowCopy(*m_birdDitu, &m_ScrollView->content->GetNode())->GetComponent<UI_ItemDate>()->Init(row);
}

} // namespace Quorvane

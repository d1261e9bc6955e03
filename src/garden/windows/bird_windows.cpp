/*
 * Fills the window that greets a new bird, the atlas of birds and the page of a single bird. Each
 * window wires its buttons in Ready and gets its content later, when a notification arrives after
 * it has been opened. The atlas makes one cell per bird row, and a tap on a cell opens the page
 * and sends it that row. What is shown depends on the records in VillaBirdList: Camer at 0 means
 * greeted, and New at 1 puts a mark on the atlas cell.
 */
#include "garden/windows/bird_windows.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/birds/bird_line.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

// A hyphen anywhere in the translated text splits it: "a-b" becomes two lines.
constexpr char kLineSeparator = '-';

/// The first record of the bird, greeted or not.
std::shared_ptr<UVillaBird> FirstRecordOf(int birdId) {
    const auto& birds = Hall().Villa.VillaBirdList;
    const auto found = std::ranges::find(birds, birdId, &UVillaBird::Id);
    // Null when the bird has no record on any tree.
    return found == birds.end() ? nullptr : *found;
}

/// A record of the bird whose arrival has been greeted: the bird counts as collected.
std::shared_ptr<UVillaBird> CollectedRecordOf(int birdId) {
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        // A bird may have several records, so the search passes over ungreeted ones: with Camer at
        // 1 on the first and 0 on the second, the second is returned.
        if (bird->Id == birdId && bird->Camer == 0)
            return bird;
    }
    return nullptr;
}

std::string NameOf(const PVillaRuiniao& bird) {
    return LocaleManager::GetTableTranslateString(bird, "name");
}

} // namespace

REGISTER_COMPONENT(UI_ItemDate);
REGISTER_COMPONENT(UI_VillaNewBirdDetailLogic);
REGISTER_COMPONENT(UI_VillaBirdAtlasLogic);
REGISTER_COMPONENT(UI_VillaBirdDetailLogic);

void ShowBonusLines(const PVillaRuiniao& bird, const Node& line, const ScrollView& list) {
    // Empty pieces are kept: two separators in a row leave a blank line.
    const std::string lines = LocaleManager::GetTableTranslateString(bird, "attribute_description");
    // Copies are appended in the order of the text, behind whatever the content already holds.
    for (const std::string& piece : Split(lines, kLineSeparator))
        ShowCopy(line, &list.content->GetNode())->GetComponent<UI_Date>()->Init(piece);
}

void ShowBirdPicture(const PVillaRuiniao& bird, Ref<Image> icon, Ref<Image> card) {
    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(icon, Const::SPRITE_ATLAS_JADEBOOK, bird.icon);
    // The icon may be missing, and its native size can be taken only once the sprite is set.
    if (icon)
        icon->SetNativeSize();
    bundles.SetAssetBundleSprite(card, Const::SPRITE_ATLAS_JADEBOOK, bird.bg_icon);
}

void UI_VillaNewBirdDetail::Init() {
    FindWidget(m_Icon, "Root/birdDitu/m_Icon");
    FindWidget(m_bg, "Root/birdDitu/m_bg");
    FindWidget(m_date, "Root/m_date");
    FindWidget(m_text, "Root/m_date/m_text");
    FindWidget(m_birdScrollView, "Root/m_birdScrollView");
    FindWidget(m_birdName, "Root/new/m_birdName");
    FindWidget(m_QueRenBtn, "Root/m_QueRenBtn");
}

void UI_VillaNewBirdDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_QueRenBtn, this, &UI_VillaNewBirdDetailLogic::OnConfirm);
}

void UI_VillaNewBirdDetailLogic::HandleNotification(const NotifyArgs& args) {
    uBird = args.Args.As<std::shared_ptr<UVillaBird>>();
    // Without a bird the window keeps what it showed before.
    if (!uBird)
        return;
    pVillaBird = &GetRow<PVillaRuiniao>(uBird->Id);
    m_birdName->SetText(NameOf(*pVillaBird));
    ShowBonusLines(*pVillaBird, *m_date, *m_birdScrollView);
    ShowBirdPicture(*pVillaBird, m_Icon, m_bg);
}

void UI_VillaNewBirdDetailLogic::OnConfirm() {
    // Nothing is written to the bird's record here: the tap on the badge that opens this window
    // has Camer cleared.
    SendNotification(VILLA_OBTAINFEED_RIDPOINT);
    UIManager::Instance().CloseWndBy(Wnd::VillaNewBirdDetail);
}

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
    pVillaRuiniao = &row;
    // Looked up once, so a cell shows which record was collected when it was built. A null uBird
    // later tells OnClick that there is no mark to clear.
    uBird = CollectedRecordOf(row.id);
    UIHelper::SetActive(!uBird, m_NoBirdData);
    UIHelper::SetActive(uBird != nullptr, m_BirdData);
    if (!uBird)
        return;
    m_NameText->SetText(NameOf(row));
    UIHelper::SetActive(uBird->New == 1, m_newImage);
    ShowBirdPicture(row, m_Icon, m_bg);
}

void UI_ItemDate::OnClick() {
    UIHelper::SetActive(false, m_newImage);
    // Opened before the row is sent, so that the page is there to take it. This happens for an
    // uncollected bird too.
    UIManager::Instance().OpenWndBy(Wnd::VillaBirdDetail);
    SendNotification(VILLA_OPEN_BIRD_DETAIL, pVillaRuiniao);
    if (!uBird)
        return;
    // Clears every record of the bird and not uBird alone, since a later Init may pick another of
    // them and would show the mark again.
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->Id == pVillaRuiniao->id)
            bird->New = 0;
    }
    // Both calls follow the change, so that listeners read records that are already cleared.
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
    // One cell per bird row, in the order Rows gives them, appended to the content; the
    // notification's payload is not used.
    for (const PVillaRuiniao& row : Rows<PVillaRuiniao>())
        ShowCopy(*m_birdDitu, &m_ScrollView->content->GetNode())->GetComponent<UI_ItemDate>()->Init(row);
}

void UI_VillaBirdDetail::Init() {
    FindWidget(m_BirdData, "Root/birdDitu/m_BirdData");
    FindWidget(m_Icon, "Root/birdDitu/m_BirdData/m_Icon");
    FindWidget(m_bg, "Root/birdDitu/m_BirdData/m_bg");
    FindWidget(m_NoBirdData, "Root/birdDitu/m_NoBirdData");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_birdName, "Root/m_birdName");
    FindWidget(m_content, "Root/m_content");
    FindWidget(m_date, "Root/m_date");
    FindWidget(m_ScrollView, "Root/m_ScrollView");
}

void UI_VillaBirdDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, [] { UIManager::Instance().CloseWndBy(Wnd::VillaBirdDetail); });
}

void UI_VillaBirdDetailLogic::HandleNotification(const NotifyArgs& args) {
    const PVillaRuiniao* bird = args.Args.As<const PVillaRuiniao*>();
    if (!bird)
        return;
    // Judged by the bird's first record alone, which may be on a tree where it has not yet been greeted.
    const std::shared_ptr<UVillaBird> first = FirstRecordOf(bird->id);
    // A bird without any record counts as not collected as well.
    const bool collected = first && first->Camer == 0;
    m_birdName->SetText(NameOf(*bird));
    m_content->SetText(LocaleManager::GetTableTranslateString(*bird, "desc"));
    UIHelper::SetActive(collected, m_BirdData);
    UIHelper::SetActive(!collected, m_NoBirdData);
    // Name, tale and bonus are shown whether or not the bird is collected. The sprites are set in
    // both cases too, but they lie under m_BirdData, which stays hidden until then.
    ShowBonusLines(*bird, *m_date, *m_ScrollView);
    ShowBirdPicture(*bird, m_Icon, m_bg);
}

} // namespace Quorvane

/*
 * Lets the player choose which of the saws reached so far does the cutting. The window blocks
 * dragging of the stone when it opens, fills its pages from the saw table, and lifts the block
 * when it is cleared. A cell finds its widgets in OnCreate, is bound to a row by Init, and on a
 * click stores the choice, announces it and closes the window. The workshop window answers that
 * announcement by redrawing its title.
 */
#include "workshop/windows/saw_skin_window.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/workshop_ctrl.h"

namespace Quorvane {
namespace {

constexpr int kCellsOnPage = 6;

} // namespace

REGISTER_COMPONENT(UI_SawSkinLogic);

void UI_SawSkin::Init() {
    FindWidget(m_Page, "Content/m_Page");
    FindWidget(m_Item, "Content/m_Item");
    FindWidget(m_Grid, "Content/m_Grid");
    FindWidget(m_ScrollView, "Content/m_ScrollView");
    FindWidget(m_BackBtn, "m_BackBtn");
    FindWidget(m_Pagination, "m_Pagination");
}

void UI_SawSkinLogic::Ready() {
    UIHelper::AddButtonClick(m_BackBtn, this, &UI_SawSkinLogic::CloseSelf);
    BoothManager::Instance().pWorkshopCtrl->IsSwallow = true;
    BuildList();
}

void UI_SawSkinLogic::OnClear() {
    // The check lets the window be cleared even when no workshop is registered with the booth any
    // more.
    if (const Ref<WorkshopCtrl> workshop = BoothManager::Instance().pWorkshopCtrl)
        workshop->IsSwallow = false;
}

void UI_SawSkinLogic::BuildList() {
    const std::vector<PSawTable>& rows = Rows<PSawTable>();
    const int rowCount = static_cast<int>(rows.size());
    // The last row only marks the end of the levels.
    const int listedCount = rowCount - 1;
    for (int first = 0; first <= rowCount; first += kCellsOnPage) {
        ShowCopy(*m_Page, m_Pagination);
        const Ref<Node> page = ShowCopy(*m_Grid, &m_ScrollView->content->GetNode());
        // The bound stops at the end of the page or of the listed rows, whichever comes first.
        // With 9 rows, 8 are listed: the first page takes indexes 0 to 5 and the second takes 6
        // and 7.
        for (int index = first; index < std::min(first + kCellsOnPage, listedCount); ++index)
            ShowCopy(*m_Item, page)->AddComponent<UI_SawItemCtrl>()->Init(rows[index]);
    }
}

void UI_SawItemCtrl::OnCreate() {
    const Ref<Node> cell = &GetNode();
    bgImage = GetComponent<Image>();
    itemBtn = GetComponent<Button>();
    sawImg = UIHelper::Get<Image>(cell, "SawImg");
    selectedImage = UIHelper::GetObject(cell, "SawImg/SelectedImg");
    title = UIHelper::Get<Text>(cell, "Name");
    lockedImg = UIHelper::GetObject(cell, "LockedImg");
    lockLevelText = UIHelper::Get<Text>(cell, "LockedImg/m_txtLockLevel");
    UIHelper::AddButtonClick(itemBtn, this, &UI_SawItemCtrl::OnClick);
}

void UI_SawItemCtrl::Init(const PSawTable& row) {
    // Must be set before IsLocked is called, which reads the level through it. The cell keeps a
    // pointer and no copy, so the table's rows have to stay in place as long as the cell lives.
    pSawTable = &row;
    // A locked saw is not marked as selected, even if the save names it as the chosen one.
    const bool selected = !IsLocked() && row.id == Player().SawTableForSlice;
    title->SetText(LocaleManager::GetTableTranslateString(row, "name"));
    lockLevelText->SetText(LocaleManager::GetString("cs_format_7", row.level));
    lockedImg->SetActive(IsLocked());
    selectedImage->SetActive(selected);

    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(sawImg, Const::SPRITE_ATLAS_SAW_TABLE, row.icon);
    bundles.SetAssetBundleSprite(bgImage, Const::SPRITE_ATLAS_SAW_TABLE,
                                 selected ? "SawTable-Selected" : "SawTable-Normal");
}

bool UI_SawItemCtrl::IsLocked() const {
    return Player().SawTableLevel < pSawTable->level;
}

// The choice alone is not worth a save: it goes out with the next one.
void UI_SawItemCtrl::OnClick() {
    if (IsLocked())
        return;
    // Stored before the notification goes out, because the workshop window reads this field again
    // when it handles it.
    Player().SawTableForSlice = pSawTable->id;
    SendNotification(STONE_CHANGE_SAW_TABLE);
    UIManager::Instance().CloseWndBy(Wnd::SawSkin);
}

} // namespace Quorvane

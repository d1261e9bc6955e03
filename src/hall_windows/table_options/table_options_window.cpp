/*
 * Fills the table's window from a notification that carries the table's record and its row. The
 * kind of row decides which group of cells appears, and those cells then get the record and their
 * booth's id; what a tap on them does is up to them. The record is handed on unchecked, as a table
 * that is not bought has none, whereas without a row the window stays as it was.
 */
#include "hall_windows/table_options/table_options_window.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition_room.h"
#include "hall_windows/table_options/grade_cell.h"
#include "hall_windows/table_options/special_cells.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

// Changes plain a to z and leaves other bytes alone, so UTF-8 letters outside ASCII stay intact:
// "jadé" becomes "JADé".
std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    }
    return text;
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitTableOptionsLogic);

void UI_ExhibitTableOptions::Init() {
    FindWidget(m_Title, "Root/m_Title");
    FindWidget(m_Desc, "Root/m_Desc");
    FindWidget(m_LevelBooths, "Root/m_LevelBooths");
    FindWidget(m_Basic, "Root/m_LevelBooths/m_Basic");
    FindWidget(m_Advanced, "Root/m_LevelBooths/m_Advanced");
    FindWidget(m_Senior, "Root/m_LevelBooths/m_Senior");
    FindWidget(m_High, "Root/m_High");
    FindWidget(m_SpecialBooth, "Root/m_SpecialBooth");
    FindWidget(m_CollectBooth, "Root/m_CollectBooth");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_ExhibitTableOptionsLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_ExhibitTableOptionsLogic::CloseOptionWnd);
    // A tap on a table opens this window, over and over, and each return to the hall would throw its template (one of
    // the largest, 0.13 MiB) away: reading it again was over half of each opening.
    UIManager::Instance().KeepTemplate(Wnd::ExhibitTableOptions);
}

void UI_ExhibitTableOptionsLogic::HandleNotification(const NotifyArgs& args) {
    if (const auto* pTable = args.Args[1].As<const PExhibitionTable*>())
        InitOptions(args.Args[0].As<std::shared_ptr<UExhibitionTable>>(), *pTable);
}

void UI_ExhibitTableOptionsLogic::InitOptions(const std::shared_ptr<UExhibitionTable>& table,
                                              const PExhibitionTable& pTable) {
    const PJade& jade = JadeOf(pTable);
    m_Title->SetText(ToUpper(LocaleManager::GetString(jade.name)));

    if (pTable.special == PExhibitionTable::kNormal) {
        ShowCells(Cells::Grades, LocaleManager::GetString(jade.desc));
        m_Basic->Init(table, pTable.booth_1);
        m_Advanced->Init(table, pTable.booth_2);
        m_Senior->Init(table, pTable.booth_3);
        m_High->Init(table, pTable.booth_4);
    } else if (pTable.IsSet()) {
        // The description stays empty, as the cell shows the jade's text itself.
        ShowCells(Cells::Set, "");
        m_SpecialBooth->Init(table, pTable.booth_1);
    } else if (pTable.HasPricedBooth()) {
        ShowCells(Cells::Priced, "");
        // Gets the row as well, since a table that is not bought has no record to find it by.
        m_CollectBooth->Init(table, pTable, pTable.booth_1);
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_WUNIU_TIP1, {&pTable});
    }
}

// Leaves one group visible and hides the others, so cells of the table opened before do not
// linger. m_High needs its own switch because it lies outside m_LevelBooths.
void UI_ExhibitTableOptionsLogic::ShowCells(Cells cells, std::string description) {
    m_Desc->SetText(std::move(description));
    UIHelper::SetActive(cells == Cells::Grades, m_LevelBooths, m_High);
    m_SpecialBooth->SetActive(cells == Cells::Set);
    m_CollectBooth->SetActive(cells == Cells::Priced);
}

} // namespace Quorvane

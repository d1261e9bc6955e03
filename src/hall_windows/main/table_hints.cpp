/*
 * Puts marks over the hall's tables: a lock on one not bought, a hint on one that can be raised,
 * and a pick-up where daily diamonds wait. UpdateTableState makes the first pass and UpdateUiState
 * the later ones. Ups and Diamonds hold the ids of tables already marked, so that repeated passes
 * do not stack copies, and minItem holds the best table to raise in each room. A click on a
 * pick-up leads through FlyDiamonds to CreditDiamonds, where the save changes.
 */
#include "hall_windows/main/table_hints.h"

#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/main/table_unlock_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/effects.h"
#include "platform/ui/text.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {
namespace {

constexpr int kFirstRoomWithHints = 4;
constexpr float kHintOffset = 0.5f;
constexpr float kPickUpLingerSeconds = 0.2f;
constexpr float kFlightSeconds = 1;
constexpr float kLandedSeconds = 0.1f;

// Having a record is not enough: one with an Id below 1 still counts as not bought.
bool IsBought(const ExhibitionTableCtrl& table) {
    return table.table && table.table->Id >= 1;
}

/// The booth that raises a table from this level; null for one that is empty or at the top.
const PBooth* NextBooth(const PExhibitionTable& row, int level) {
    const int booths[] = {row.booth_2, row.booth_3, row.booth_4};
    // Level 1 picks booths[0], which is booth_2, and level 3 picks booth_4. Levels 0 and 4 fall
    // outside the array.
    return level >= 1 && level <= std::ssize(booths) ? &GetRow<PBooth>(booths[level - 1]) : nullptr;
}

// Reads the top booth whatever the table's level, which fits because Showdiamond lets in only
// tables at kDiamondLevel.
int DailyDiamonds(const ExhibitionTableCtrl& table) {
    return GetRow<PBooth>(table.pTable->booth_4).diamond_speed;
}

void Follow(Node& hint, const ExhibitionTableCtrl& table) {
    hint.GetComponent<UI_SuoDingWZ>()->Init(table.UpdateJade, /*follow=*/true, kHintOffset);
}

} // namespace

void TableHints::UpdateTableState() {
    for (const Table& table : ExhibitionCtrl::Instance().TableList) {
        if (table->pTable->special != PExhibitionTable::kFiveBull)
            CreateTableUnlockUI(table);
    }
    // Comes after the loop, because ShowUpUi only collects candidates and a room's best is not
    // known before its last table.
    CreateTableUpUI();
}

void TableHints::CreateTableUnlockUI(Table table) {
    if (IsBought(*table)) {
        ShowUpUi(table);
        Showdiamond(table);
        return;
    }
    const Ref<Node> lock = ShowCopy(*widgets.m_TableUnlock, widgets.m_TableList);
    lock->GetComponent<UI_ExhibitionTableUnlockCtrl>()->Init(table);
}

void TableHints::UpdateUiState(UiState state) {
    for (const Table& table : ExhibitionCtrl::Instance().TableList) {
        if (table->pTable->special != PExhibitionTable::kNormal || !IsBought(*table))
            continue;
        // Each test shuts out one kind of mark, so a state other than these two refreshes both.
        if (state != kUpHints)
            Showdiamond(table);
        if (state != kDailyDiamonds)
            ShowUpUi(table);
    }
    if (state != kDailyDiamonds)
        CreateTableUpUI();
}

void TableHints::ShowUpUi(Table table) {
    const PExhibitionTable& row = *table->pTable;
    const int roomId = row.exhibition_room;
    if (row.special != PExhibitionTable::kNormal || roomId < kFirstRoomWithHints || Rooms[roomId] >= Maxcount)
        return;
    const int level = table->table->Level;
    const PBooth* next = NextBooth(row, level);
    if (!next || Hall().Level < next->unlock_require_exhibition_level)
        return;

    WrapItem& best = minItem[roomId];
    // The lowest level wins, then the lowest id: level 1 with id 12 beats level 2 with id 5, but
    // loses to level 1 with id 5.
    if (!best.table || std::pair(level, row.id) < std::pair(best.level, best.id))
        best = {table, level, row.id};
}

void TableHints::CreateTableUpUI() {
    for (const auto& [roomId, candidate] : minItem) {
        ++Rooms[roomId];
        CreateUpUI(candidate.table);
    }
}

void TableHints::CreateUpUI(Table table) {
    // UpdateJade is tested first, so a table without it is not entered in Ups and can still get
    // its hint later.
    if (table->UpdateJade && Ups.insert(table->pTable->id).second)
        Follow(*ShowCopy(*widgets.m_UpText, widgets.m_UpTextList), *table);
}

void TableHints::Showdiamond(Table table) {
    const UExhibitionTable& record = *table->table;
    // Equal day codes mean today's diamonds are taken. A clock set back gives a smaller code and
    // offers nothing either.
    if (record.Level != UExhibitionTable::kDiamondLevel || DayCode(DateTime::Now()) <= record.LastLogindiamondDate)
        return;
    // Marked only after the checks above, so a table with nothing to offer today is not held back
    // tomorrow.
    if (!Diamonds.insert(table->pTable->id).second)
        return;

    const Ref<Node> pickUp = ShowCopy(*widgets.m_ZhuanText, widgets.m_ZhuanTextList);
    pickUp->Find<Text>("Num")->SetText(ToText(DailyDiamonds(*table)));
    UIHelper::AddButtonClick(pickUp->Find<Button>("DiTu"), [this, table, pickUp] { FlyDiamonds(table, pickUp); });
    Follow(*pickUp, *table);
}

// If the window closes during the flight nothing has been booked, and the next one offers the diamonds again.
void TableHints::FlyDiamonds(Table table, Ref<Node> pickUp) {
    // The pick-up lingers for a moment after the click, and a second click in that time would
    // start another flight and pay twice.
    pickUp->Find<Button>("DiTu")->interactable = false;
    // The flying copy hangs under the list and not under the pick-up, so it survives when the
    // pick-up is destroyed.
    const Ref<Node> diamond = ShowCopy(*pickUp->Find("JianTou"), widgets.m_ZhuanTextList);
    diamond->SetPosition(pickUp->Position());
    Raised::Raise(*diamond, 1);
    // Read once, at the start of the flight. The header on view must have a node with this tag,
    // since the result is used untested.
    const Vec3 counter = Node::FindByTag(Const::TAG_HEADER_DIAMOBD)->Position();
    pickUp->Destroy(kPickUpLingerSeconds);
    PostSound("Play_FeiZuanShi");

    Tween::Move(diamond, counter, kFlightSeconds).SetEase(Ease::Linear).OnComplete([this, table, diamond, counter] {
        diamond->Destroy(kLandedSeconds);
        CreditDiamonds(table, counter);
    });
}

void TableHints::CreditDiamonds(Table table, Vec3 counter) {
    // The mark stays until now, or a return from the background during the flight would offer them twice.
    Diamonds.erase(table->pTable->id);
    Hall().AddDiamond(DailyDiamonds(*table));
    // With today's date set, Showdiamond refuses the table until tomorrow, when the cleared mark
    // lets it in again. Amount and date are both written before the save is marked and the
    // listeners are told.
    table->table->LastLogindiamondDate = DayCode(DateTime::Now());
    MarkSaveChanged();
    SendNotification(DIAMOND_CHANGED);
    VFXTools::Play0010(widgets.m_ZhuanTextList, counter);
}

} // namespace Quorvane

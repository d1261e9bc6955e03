#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "guide/steps/step.h"
#include "hall_windows/table_options/grade_cell.h"
#include "stone/records/stone_rows.h"

// The kinds of table, and the better grades of a piece.
namespace Quorvane {
namespace {

constexpr int kStarsForBetterBooth = 4;
constexpr int kLevelForBetterBooth = 2;
constexpr size_t kTablesOfSecondRoom = 3;
constexpr int kBetterBooth = 2;
/// Where the table's window has the second booth's button.
constexpr Vec3 kBetterBoothButton{0, -1.5f, 0};

bool IsTableOfKind(const Arg& arg, int special) {
    const auto* table = arg.As<const PExhibitionTable*>();
    return table && table->special == special;
}

/// Whether the player has that room and its first tables, and none of them is beyond its first star.
bool HasOnlyPlainPieces(size_t roomIndex, size_t tableCount) {
    const auto& rooms = Hall().RoomList;
    if (roomIndex >= rooms.size() || rooms[roomIndex]->TableList.size() < tableCount)
        return false;
    const auto first = rooms[roomIndex]->TableList.begin();
    return std::all_of(first, first + tableCount, [](const auto& table) { return table->Level <= 1; });
}

} // namespace

// A table of the five bulls

GUIDE_STEP(D_WUNIU_TIP1) {
    if (IsTableOfKind(args[0], PExhibitionTable::kFiveBull))
        Talk(step, Next(GuideStep::D_WUNIU_TIP2));
}

GUIDE_STEP(D_WUNIU_TIP2) {
    Talk(step, Next(GuideStep::D_WUNIU_TIP3));
}

GUIDE_STEP(D_WUNIU_TIP3) {
    Talk(step, Next(GuideStep::D_WUNIU_TIP4));
}

GUIDE_STEP(D_WUNIU_TIP4) {
    Talk(step, Next(GuideStep::D_WUNIU_TIP5));
}

GUIDE_STEP(D_WUNIU_TIP5) {
    Talk(step, Next(GuideStep::D_WUNIU_TIP6));
}

GUIDE_STEP(D_WUNIU_TIP6) {
    Talk(step);
}

// A table that takes a set of pieces

GUIDE_STEP(D_SPECIAL_TABLE) {
    if (IsTableOfKind(args[0], PExhibitionTable::kOrderedSet))
        Talk(step, Next(GuideStep::D_SPECIAL_TABLE_2));
}

GUIDE_STEP(D_SPECIAL_TABLE_2) {
    Talk(step);
}

// Four tables with one star each: time for a second star

GUIDE_STEP(D_FOURSTAR_TIP) {
    if (Hall().GetStars() != kStarsForBetterBooth || Hall().Level < kLevelForBetterBooth || !HasOnlyPlainPieces(0, 1) ||
        !HasOnlyPlainPieces(1, kTablesOfSecondRoom))
        return;
    if (IsHallFreeFor(GuideStep::D_FOURSTAR_TIP))
        Talk(step, Next(GuideStep::C_CLICK_TABLE1));
}

GUIDE_STEP(C_CLICK_TABLE1) {
    if (const Ref<ExhibitionTableCtrl> table = FindHallTable(Const::GUIDE_FIRST_TABLE))
        PointAtTable(step, *table);
}

GUIDE_STEP(C_CLICK_TABLE2) {
    const Ref<Button> buy = args.Get<Button>(0);
    const auto cell = args.Get<ExhibitionTableOptionCtrl>(1);
    if (!buy || !cell)
        return;
    if (Hall().Gold < GetRow<PBooth>(kBetterBooth).require_gold)
        LabelAsFree(*buy, "AdvText");
    if (Hall().GetStars() == kStarsForBetterBooth) {
        OpenGuide(step, Bind(cell.Get(), &ExhibitionTableOptionCtrl::BeginnerGuide), kBetterBoothButton,
                  {&buy->GetNode()});
    }
}

} // namespace Quorvane

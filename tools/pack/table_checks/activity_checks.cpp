/*
 * Checks the rows of the two activity tables against the exhibition tables, booths and cores they
 * refer to. Both kinds go through the same rules on sharing and on their collection, and then
 * through rules of their own. A broken rule throws, which ends that row's checks, so the cheaper
 * rules on shape come before the loops that index by them.
 */
#include "foundation/const.h"
#include "foundation/records/calendar.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr float kHoursInADay = 24;

template <class Row>
void CheckSharesNothing(const CheckedTables& tables, const Row& activity) {
    const std::vector<int> own = StrictInts(activity.tables);
    for (const Row& other : tables.Rows<Row>()) {
        // Rows are compared by address, so `activity` must be the row inside the table and not a
        // copy, or it would clash with itself.
        if (&other == &activity)
            continue;
        Require(other.model != activity.model, "another activity has this model");
        // The other row's cell is read by ParseInts rather than StrictInts, as its form is a
        // matter for that row's own check.
        Require(std::ranges::find_first_of(own, ParseInts(other.tables, ',')) == own.end(),
                "another activity has one of its tables");
    }
}

/// Each table must be of the hall's kind, stand in its room, and give one jade that has a slot in the display.
void CheckCollection(const CheckedTables& tables, const ActivityRow& activity, int kind, int room) {
    // Pairs with the jade first: in "12,0|15,1" the jades 12 and 15 have slots. Only the first
    // number is compared here.
    const auto slots = StrictEntries(activity.jade_model_ix, '|', ',', 2);
    for (const int id : StrictInts(activity.tables)) {
        const auto& table = tables.Get<PExhibitionTable>(id);
        RequireOneOf(table.special, {kind}, "the special of its tables");
        RequireOneOf(table.exhibition_room, {room}, "the room of its tables");
        const std::vector<int> jades = StrictInts(table.jades);
        Require(jades.size() == 1, "each of its tables must have a single jade");
        Require(std::ranges::any_of(slots, [&](const auto& slot) { return slot[0] == jades[0]; }),
                "jade_model_ix has no slot for the jade " + table.jades);
    }
}

// Follows table to booth to cores through booth_1 alone; a missing row on the way throws.
std::vector<int> CoresOfTable(const CheckedTables& tables, int table) {
    return StrictInts(tables.Get<PBooth>(tables.Get<PExhibitionTable>(table).booth_1).stone_core_list_have);
}

void CheckFiveBullActivity(const CheckedTables& tables, const PWuNiuRoomActivity& activity) {
    CheckSharesNothing(tables, activity);
    CheckCollection(tables, activity, PExhibitionTable::kFiveBull, Const::WUNIU_ROOM);
    // Exactly 24 passes, and so does 36, since only the lower limit is checked.
    Require(activity.duration >= kHoursInADay, "duration is shown in whole days, so must be 24 or more");
    for (const int table : StrictInts(activity.tables)) {
        for (const int core : CoresOfTable(tables, table))
            Require(tables.Get<PStoneCore>(core).score < PBooth::kDiamondLevel, "a jade of score 4 shows no pop-up");
    }
}

void CheckTigerActivity(const CheckedTables& tables, const PTigerActivity& activity) {
    CheckSharesNothing(tables, activity);
    // Only the first room is sure to be open, and so to have records for the stages, when a stage is won.
    CheckCollection(tables, activity, PExhibitionTable::kTigerStage, Const::GUIDE_FIRST_ROOM);
    // The period itself is not kept; the call is here for the parsing.
    Period::Parse(activity.time);

    const std::vector<int> stages = StrictInts(activity.tables);
    const auto prizes = StrictEntries(activity.jade_cost, '|', ',', 2);
    // The sizes must agree before the loop below, which uses a stage's index in both `stages` and
    // `prizes`.
    for (const size_t size :
         {prizes.size(), Split(activity.boss, '|').size(), StrictInts(activity.retry_adv_count, '|').size(),
          StrictInts(activity.masterWorker_times, '|').size()})
        Require(size == stages.size(), "jade_cost, boss, retry_adv_count and masterWorker_times need an entry a stage");
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        // For two stages, "0,5|1,8" passes and "1,5|2,8" fails at the first entry.
        Require(prizes[stage][0] == stage, "jade_cost must count the stages from 0");
        Require(CoresOfTable(tables, stages[stage]).size() == 1, "a stage's booth must have a single core");
    }
}

} // namespace

void CheckActivityTables(CheckedTables& tables) {
    // Numbering also demands at least one row, which CheckEach would not notice, as it does
    // nothing for an empty table.
    tables.CheckNumbering<PWuNiuRoomActivity>();
    tables.CheckEach(CheckFiveBullActivity);
    tables.CheckNumbering<PTigerActivity>();
    tables.CheckEach(CheckTigerActivity);
}

} // namespace Quorvane

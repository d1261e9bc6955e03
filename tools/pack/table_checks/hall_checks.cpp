/*
 * Checks the tables behind the exhibition hall: rooms, display tables with their booths and jade
 * sets, upgrade tracks, sweeping bots, hall levels, buildings with their skins, and visitors'
 * lines. CheckHallTables runs them all. Numbering is checked before the row checks that look up
 * the row with id - 1. Many rules cross from one table to another, such as a booth that must point
 * back to its table, or a room whose star price must be within reach of what earlier tables and
 * skins give. Editing one table can thus fail the check of another.
 */
#include <climits>

#include "foundation/const.h"
#include "hall/records/exhibition_room.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

/// The hall window keeps its hints in an array indexed by room.
constexpr int kHighestRoomId = 99;
/// A larger set would show its first jade at level 0, for which there is no sprite.
constexpr size_t kLargestSet = 3;

/// The stars that tables alone can earn before the room opens.
int StarsBefore(const CheckedTables& tables, const PExhibitionRoom& room) {
    int stars = 0;
    // Rooms are taken to open in the order of their ids, so only tables in rooms with a lower id
    // count. Tables that belong to an activity are left out, as the player cannot buy them.
    for (const PExhibitionTable& table : tables.Rows<PExhibitionTable>()) {
        if (table.exhibition_room < room.id && table.type == PExhibitionTable::kBoughtByPlayer)
            stars += UExhibitionTable::kMaxStars;
    }
    return stars;
}

// Adds the stars of all skins, whatever room or level they go with.
int StarsOfSkins(const CheckedTables& tables) {
    int stars = 0;
    for (const PBuildingSkin& skin : tables.Rows<PBuildingSkin>())
        stars += skin.unlock_reward_star;
    return stars;
}

// Keeps the star prices rising from room to room and payable. If the room before asks for 10
// stars, earlier tables can give 30 and skins 5, the price must lie from 11 to 35. A room with no
// row before it, such as the first, has no such limits.
void CheckRoom(const CheckedTables& tables, const PExhibitionRoom& room) {
    tables.Get<PExhibition>(room.exhibition_id);
    RequireBetween(room.id, 1, kHighestRoomId, "id");
    RequireOneOf(room.expand, {0, 1}, "expand");
    if (const auto* previous = tables.Find<PExhibitionRoom>(room.id - 1))
        RequireBetween(room.unlock_require_star, previous->unlock_require_star + 1,
                       StarsBefore(tables, room) + StarsOfSkins(tables), "unlock_require_star");
}

void CheckBoothsOfTable(const CheckedTables& tables, const PExhibitionTable& table) {
    const bool normal = table.special == PExhibitionTable::kNormal;
    // A normal table uses all four booth columns, and any other kind only booth_1, so the
    // remaining columns are not looked at.
    const std::vector<int> booths =
        normal ? std::vector{table.booth_1, table.booth_2, table.booth_3, table.booth_4} : std::vector{table.booth_1};
    int level = 1;
    for (const int id : booths) {
        const PBooth& booth = tables.Get<PBooth>(id);
        Require(booth.exhibition_table == table.id, "its booths must point back to it");
        // The level counts up with the columns, so booth_3 must be of level 3. The increment
        // happens only for normal tables, since the other branch does not evaluate it.
        Require(normal ? booth.level == level++ : booth.level < PBooth::kDiamondLevel,
                "a normal table's booths are of levels 1 to 4, and any other's is paid in gold");
    }
}

// Jades, cores and weights are parallel lists matched by position, which is why their lengths must
// agree. Weights are read only for the weighted kind.
void CheckSet(const CheckedTables& tables, const PExhibitionTable& table) {
    const size_t size = StrictInts(table.jades).size();
    Require(size <= kLargestSet, "a set has at most three jades");
    Require(StrictInts(tables.Get<PBooth>(table.booth_1).stone_core_list_have).size() == size,
            "a set's booth needs one core for each jade");
    if (table.special == PExhibitionTable::kWeightedSet) {
        const std::vector<int> weights = StrictInts(table.jade_weights);
        Require(weights.size() == size && std::ranges::min(weights) > 0, "each jade needs a weight above 0");
    }
}

// Maps a kind of table to the one owner it may have; kinds not named here belong to the player.
int OwnerOfKind(int special) {
    if (special == PExhibitionTable::kFiveBull)
        return PExhibitionTable::kFiveBullHall;
    return special == PExhibitionTable::kTigerStage ? PExhibitionTable::kTigerHall : PExhibitionTable::kBoughtByPlayer;
}

void CheckDisplayTable(const CheckedTables& tables, const PExhibitionTable& table) {
    tables.Get<PExhibitionRoom>(table.exhibition_room);
    RequireBetween(table.special, PExhibitionTable::kNormal, PExhibitionTable::kTigerStage, "special");
    // With a single allowed value this is a test for equality, so special fully decides type.
    RequireOneOf(table.type, {OwnerOfKind(table.special)}, "type");
    RequireOneOf(table.unlock_cost_type, {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND}, "unlock_cost_type");
    RequireBetween(table.adv_show_rate, 0, 100, "adv_show_rate");
    // The cap lets the cost be multiplied by 100 and still fit an int: 21474836 * 100 is
    // 2147483600, just under INT_MAX.
    RequireBetween(table.unlock_cost_count, 0, INT_MAX / 100, "unlock_cost_count");
    Require(table.type == PExhibitionTable::kBoughtByPlayer || table.repair == 0, "an activity's table cannot break");
    // A pos_index must be unique within its room but may be used again in another one.
    for (const PExhibitionTable& other : tables.Rows<PExhibitionTable>())
        Require(
            &other == &table || other.exhibition_room != table.exhibition_room || other.pos_index != table.pos_index,
            "another table of the room has this pos_index");
    for (const int jade : StrictInts(table.jades))
        tables.Get<PJade>(jade);
    CheckBoothsOfTable(tables, table);
    if (table.IsSet())
        CheckSet(tables, table);
}

// Serves every track whose rows have id, level, consume_type and consume_count. A price of 0 is
// allowed.
template <class Row>
void CheckUpgrade(const CheckedTables&, const Row& row) {
    Require(row.level == row.id, "level must equal id");
    RequireOneOf(row.consume_type, {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND, Const::REWARD_ITEM_ESSENCE},
                 "consume_type");
    Require(row.consume_count >= 0, "consume_count must not be negative");
}

// Pairs the numbering check with the row check, so a new upgrade track needs one line in
// CheckHallTables. firstLevel is 0 only for the bots, whose table starts with a row for having
// none.
template <class Row>
void CheckTrack(CheckedTables& tables, int firstLevel = 1) {
    tables.CheckNumbering<Row>(firstLevel);
    tables.CheckEach(CheckUpgrade<Row>);
}

void CheckSweeper(const CheckedTables& tables, const PSweepBot& bot) {
    if (bot.id == 0) {
        Require(bot.sweep_room_ids.empty(), "row 0 stands for no bot and sweeps nothing");
        return;
    }
    // Stands before the early return below, so even a row that places no bot must name an existing
    // room.
    tables.Get<PExhibitionRoom>(bot.room_unlocked);
    if (bot.sweep_room_ids.empty())
        return; // Bought like any other, but places no bot.
    const std::vector<int> rooms = StrictInts(bot.sweep_room_ids);
    // A bot may not sweep past the room it is tied to: with room_unlocked 3, rooms 1 to 3 pass and
    // 4 fails.
    for (const int room : rooms)
        RequireBetween(room, 1, bot.room_unlocked, "a swept room");

    const auto& displayTables = tables.Rows<PExhibitionTable>();
    // Takes the first display table in table order whose room is the first one listed, so the
    // order of both the list and the table matters.
    const auto start = std::ranges::find(displayTables, rooms.front(), &PExhibitionTable::exhibition_room);
    Require(start != displayTables.end() && start->type == PExhibitionTable::kBoughtByPlayer,
            "the bot starts at the first table of its first room, which must be an ordinary one");
}

void CheckHallLevel(const CheckedTables& tables, const PLevelExp& row) {
    Require(row.level == row.id, "level must equal id");
    Require(row.require_exp > 0, "require_exp must be above 0");
    const auto* previous = tables.Find<PLevelExp>(row.id - 1);
    // If level 1 needs 100 and level 2 needs 150, total_exp must be 0, 100 and 250 on levels 1 to
    // 3. The sum is made in 64 bits so that large values cannot overflow before they are compared.
    Require(row.total_exp == (previous ? int64_t{previous->total_exp} + previous->require_exp : 0),
            "total_exp must be the sum of the earlier require_exp");
}

void CheckBuilding(const CheckedTables& tables, const PBuilding& building) {
    RequireOneOf(building.expand, {0, 1}, "expand");
    Require(std::ranges::count(tables.Rows<PBuildingSkin>(), building.id, &PBuildingSkin::building) > 0,
            "a building without a skin is never seen");
}

void CheckSkin(const CheckedTables& tables, const PBuildingSkin& skin) {
    tables.Get<PBuilding>(skin.building);
    // A level of 0 or less means that no hall level is needed, so there is no row to look up.
    if (skin.unlock_require_level > 0)
        tables.Get<PLevelExp>(skin.unlock_require_level);
    Require(skin.cost_gold >= 0 && skin.spend_diamond >= 0, "a price must not be negative");
}

// The code names these three skins by id, so each must exist and belong to the hall's own
// building.
void CheckSkinsOfTheHall(const CheckedTables& tables) {
    for (const int id : {Const::SKIN_ZHANTING, Const::SKIN_ZHANTING_GUOQING, Const::SKIN_ZHANTING_CHRISTMAS})
        RequireOneOf(tables.Get<PBuildingSkin>(id).building, {Const::BUILDING_ZHANTING}, "the building of a hall skin");
}

void CheckEveryBubbleHasALine(const CheckedTables& tables) {
    const std::vector<PDialogue>& lines = tables.Rows<PDialogue>();
    for (const int type : {PDialogue::kPraise, PDialogue::kRemark})
        Require(std::ranges::count(lines, type, &PDialogue::Type) > 0, "needs lines of types 1 and 2");

    // Tells whether a face line is left once the two given ones are ruled out.
    const auto hasFaceBesides = [&](std::string_view first, std::string_view second) {
        return std::ranges::any_of(lines, [&](const PDialogue& line) {
            return line.Type == PDialogue::kFace && line.Dialogue != first && line.Dialogue != second;
        });
    };
    // The two calls rule out different faces, and one line may satisfy both. With only T_Expre_But
    // and T_Expre_Halo in the table, the first call passes and the second fails.
    Require(hasFaceBesides("T_Expre_Like", "") && hasFaceBesides("T_Expre_But", "T_Expre_Halo"),
            "needs a face that suits a poor jade and one that suits a fine one");
}

} // namespace

// CheckTrack runs for PSweepBot before CheckSweeper, which treats row 0 as a special case and so
// builds on a numbering from 0.
void CheckHallTables(CheckedTables& tables) {
    tables.CheckNumbering<PExhibition>();
    tables.CheckNumbering<PExhibitionRoom>();
    tables.CheckEach(CheckRoom);
    tables.CheckEach(CheckDisplayTable);

    CheckTrack<PTicketFeeLevel>(tables);
    CheckTrack<PVistorNumLevel>(tables);
    CheckTrack<PTourBusLevel>(tables);
    CheckTrack<PTorchPowerLevel>(tables);
    CheckTrack<PRealTorchPowerLevel>(tables);
    CheckTrack<PSweepBot>(tables, 0);
    tables.CheckEach(CheckSweeper);
    tables.CheckNumbering<PLevelExp>();
    tables.CheckEach(CheckHallLevel);

    tables.CheckEach(CheckBuilding);
    tables.CheckEach(CheckSkin);
    tables.CheckWhole<PBuildingSkin>(CheckSkinsOfTheHall);
    tables.CheckWhole<PDialogue>(CheckEveryBubbleHasALine);
}

} // namespace Quorvane

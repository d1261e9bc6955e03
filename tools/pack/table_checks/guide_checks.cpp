/*
 * Checks that the beginner's guide and the novice missions can be played through with the tables
 * as they are. CheckGuideTables first has steps and missions checked row by row, then the chain of
 * missions as a whole. The last three checks compare what the guide's lessons take for granted
 * with booths, tables, rooms, prices and unlock levels. A change to one of those tables can
 * therefore fail here although no guide row was touched. Several checks use an iterator right
 * after the Require that rules out end(), so that order must stay.
 */
#include <set>

#include "foundation/const.h"
#include "foundation/util/util.h"
#include "guide/records/guide_step.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

/// The master offers to pick a stone from this booth id on.
constexpr int kFirstBoothWithHelp = 25;

// Ties each row to the GuideStep enum by number and name, so renumbering or renaming an enumerator
// means changing the table too.
void CheckStep(const CheckedTables& tables, const PBeginnerGuide& step) {
    const std::vector<PBeginnerGuide>& steps = tables.Rows<PBeginnerGuide>();
    Require(EnumName(static_cast<GuideStep>(step.id)) == step.method_name, "id must be the number of its GuideStep");
    RequireBetween(step.type, PBeginnerGuide::kDialogue, PBeginnerGuide::kDragTarget, "type");
    // Comparing two booleans with != covers both directions: a dialogue without talks fails, and
    // so does any other step that has them.
    Require((step.type == PBeginnerGuide::kDialogue) != step.talks.empty(), "a dialogue has talks, and no other step");
    Require(step.close_wnd == 1, "a window that is not closed goes on blocking input");

    // Counts the rows of this step's own group that have the given index.
    const auto countAt = [&](int index) {
        return std::ranges::count_if(steps,
                                     [&](const auto& row) { return row.group == step.group && row.index == index; });
    };
    // Indexes 1, 1, 2 fail on both rows of index 1, and 1, 2, 4 fail on 4 because 3 is missing.
    // Rows may stand in any order, as only the counts matter.
    Require(countAt(step.index) == 1 && (step.index == 1 || countAt(step.index - 1) > 0),
            "a group's indexes must count up from 1");
}

// The mission's type decides which keys its condition must hold, so a new type needs a case here
// or the default refuses it.
void CheckMissionTarget(const CheckedTables& tables, const PNoviceMission& mission) {
    using enum UNoviceMission::EType;
    const auto condition = Util::SplitStringToMap(mission.condition, '=');
    const auto number = [&](std::string_view key) { return ParseInt(condition.At(key)); };
    switch (static_cast<UNoviceMission::EType>(mission.type)) {
    // A jade mission names a level and a table. The level is checked here, and the fall through
    // checks the table in the same way as for UnlockTable.
    case MakeJade:
        RequireBetween(number("level"), 1, PBooth::kDiamondLevel, "level");
        [[fallthrough]];
    case UnlockTable:
        tables.Get<PExhibitionTable>(number("table"));
        break;
    case LevelUp:
        // The track's name is lowered first, so "Bus" and "bus" both match, and the names in the
        // set must stay in lower case.
        Require(std::set<std::string>{"visitor", "ticket", "torch", "bus"}.contains(ToLower(condition.At("type"))),
                "names no upgrade track");
        Require(number("level") > 0, "level must be above 0");
        break;
    case DigChip:
    case PickUpGold:
        Require(number("times") > 0, "times must be above 0");
        break;
    case BuyBuildingSkin:
    case UseBuildingSkin:
        tables.Get<PBuildingSkin>(number("skin"));
        break;
    default:
        Require(false, "type is no kind of mission");
    }
}

void CheckMission(const CheckedTables& tables, const PNoviceMission& mission) {
    CheckMissionTarget(tables, mission);
    RequireTextStates(mission.desc, "desc", mission.condition);
    // Only the currency of the first reward entry is checked, though the whole list has to parse
    // as pairs.
    RequireOneOf(StrictEntries(mission.rewards, '|', '=', 2)[0][0],
                 {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND}, "the reward");
}

// Follows next from mission 1 until it is 0. The set is what ends the walk on a loop: with 1, 2, 3
// and back to 2, the second insert of 2 fails, where the bare loop would run forever.
void CheckMissionChainEnds(const CheckedTables& tables) {
    std::set<int> seen;
    for (int id = 1; id != 0; id = tables.Get<PNoviceMission>(id).next)
        Require(seen.insert(id).second, "the chain of missions is a loop");
}

// Both guided booths go through here, so they obey the same rules. The ids come from the caller,
// but the first message spells out the numbers and must be changed along with the constants.
void RequireLesson(const CheckedTables& tables, int room, int tableId, int boothId) {
    const auto& table = tables.Get<PExhibitionTable>(tableId);
    Require(table.exhibition_room == room && table.special == PExhibitionTable::kNormal && table.booth_1 == boothId,
            "the guide needs table 1 with booth 1 in room 1, and table 4 with booth 10 in room 2");
    const auto& booth = tables.Get<PBooth>(boothId);
    // The guide leads the player through a fixed course, and a rate above 0 would let chance put
    // something else in its way.
    Require(booth.torch_identify_rate == 0 && booth.may_stone_core_rate == 0 && booth.crack_rate == 0 &&
                booth.unlock_require_exhibition_level == 1,
            "the guide's booths must be open from the start, with no torch, may-core stones or cracks");
}

void CheckFirstLessons(const CheckedTables& tables) {
    RequireLesson(tables, Const::GUIDE_FIRST_ROOM, Const::GUIDE_FIRST_TABLE, Const::GUIDE_FIRST_BOOTH);
    RequireLesson(tables, Const::GUIDE_ROOM_RUYI, Const::GUIDE_TABLE_RUYI, Const::GUIDE_BOOTH_RUYI);
    Require(tables.Get<PExhibitionRoom>(Const::GUIDE_ROOM_RUYI).unlock_require_star == 1,
            "the first jade must open room 2");

    const auto& secondBooth = tables.Get<PBooth>(Const::GUIDE_BOOTH_RUYI);
    // Two cuts must fit into the power of torch level 1: a consume_power_weight of 30 needs at
    // least 60.
    Require(2 * ParseInt(secondBooth.consume_power_weight) <= tables.Get<PTorchPowerLevel>(1).provide_torch_power,
            "the guide cuts two windows at booth 10");
    // Adds up everything bought during the guide. With tickets of 100 and 200 and a table of 500,
    // the initial gold must be at least 800.
    Require(tables.Get<PBooth>(Const::GUIDE_FIRST_BOOTH).require_gold + secondBooth.require_gold +
                    tables.Get<PExhibitionTable>(Const::GUIDE_TABLE_RUYI).unlock_cost_count <=
                ParseInt(tables.Config(Const::KEY_USER_INITIAL_GOLD)),
            "PlayerInitialGold must pay for the guide's two tickets and table");

    const auto& styles = tables.Rows<PCommonCarveStyle>();
    // Finds the first row of type 1 in table order, so moving rows within that type can change
    // which style has to be unlocked.
    const auto firstStyle = std::ranges::find(styles, 1, &PCommonCarveStyle::type);
    Require(firstStyle != styles.end() && firstStyle->unlock_default == 1,
            "the guide pulls the first style of the first tab, which must be unlocked");
}

void CheckLaterLessons(const CheckedTables& tables) {
    // Takes any test on a booth and tells whether at least one row passes it, so each lesson below
    // has somewhere to take place.
    const auto someBooth = [&](auto fits) { return std::ranges::any_of(tables.Rows<PBooth>(), fits); };
    Require(someBooth([](const PBooth& booth) { return booth.torch_identify_rate > 0; }), "no booth has the torch");
    Require(someBooth([](const PBooth& booth) { return booth.crack_rate > 0; }), "no booth has cracks");
    Require(someBooth([](const PBooth& booth) { return booth.may_stone_core_rate > 0; }), "no booth has a rich buyer");
    // Both conditions must hold for the same booth: an id from 25 on and a level below the diamond
    // one.
    Require(someBooth([](const PBooth& booth) {
                return booth.id >= kFirstBoothWithHelp && booth.level < PBooth::kDiamondLevel;
            }),
            "no booth has the master's help");
    Require(tables.Get<PTourBusLevel>(2).free_level == 1, "the guide gives level 2 of the bus for free");
}

void CheckLessonsOfLevelUps(const CheckedTables& tables) {
    const auto& skins = tables.Rows<PBuildingSkin>();
    // The first skin row of the fountain is the one that counts, so row order matters here as
    // well.
    const auto fountain = std::ranges::find(skins, Const::BUILDING_FOUNTAIN, &PBuildingSkin::building);
    Require(fountain != skins.end() && fountain->unlock_require_level > 0 && fountain->spend_diamond == 0,
            "the fountain's first skin must unlock by level and cost gold");
    // A set drops equal values, so its size shows whether the three levels differ: 5, 8 and 8
    // leave two entries and fail. Its first element is the smallest, so testing that one keeps all
    // three above 1.
    const std::set<int> levels = {fountain->unlock_require_level,
                                  ParseInt(tables.Config(Const::KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL)),
                                  ParseInt(tables.Config(Const::KEY_VILLA_UNLOCJING_LEVEL))};
    Require(levels.size() == 3 && *levels.begin() > 1,
            "the fountain, the shop and the garden each need a level-up of their own, as one starts only one lesson");
}

} // namespace

void CheckGuideTables(CheckedTables& tables) {
    tables.CheckEach(CheckStep);
    tables.CheckEach(CheckMission);
    tables.CheckWhole<PNoviceMission>(CheckMissionChainEnds);
    tables.CheckWhole<PBeginnerGuide>(CheckFirstLessons);
    tables.CheckWhole<PBeginnerGuide>(CheckLaterLessons);
    tables.CheckWhole<PBeginnerGuide>(CheckLessonsOfLevelUps);
}

} // namespace Quorvane

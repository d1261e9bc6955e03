/*
 * Checks the tables from which rewards are given: quests, VIP levels, weighted prizes, items and
 * festivals. CheckRewardTables runs the checks on single rows and, next to them, those on whole
 * tables that ask whether enough rows exist to draw from. Quests and festival times are read
 * through the game's own Quest and Period types, so the checks see the values as those types parse
 * them. Several list columns are matched by position or by name, and the checks keep such pairs in
 * step.
 */
#include <set>

#include "foundation/const.h"
#include "foundation/records/calendar.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"
#include "rewards/records/quest.h"

namespace Quorvane {
namespace {

// Used twice: as the most completions a header quest may ask for, and as the number of groups each
// quest list must offer.
constexpr int kQuestsInADraw = 4;
/// The draw favours the first row by one chance, which only small weights would notice.
constexpr int kLightestQuest = 10;
// Gives both the highest id of a turntable prize and the exact number of such prizes, so the two
// rules change together.
constexpr int kWheelCells = 6;
/// The reward pop-up takes a longer id for an item pack.
constexpr int kHighestPrizeId = 9999;
constexpr int kVipPerks = 4;
constexpr int kSetUpRewardPack = 200005;
// Items listed here must share their name with a building skin and follow their own rule in a
// festival's exchange.
constexpr int kSkinItems[] = {100004, 100007, 100008};

bool IsSkinItem(int item) {
    return std::ranges::count(kSkinItems, item) > 0;
}

// A list of the conditions a plain quest may use. Completion is missing on purpose, since
// CheckQuest accepts it only for header quests, which return before this test.
bool CanAdvance(Quest::Condition condition) {
    using enum Quest::Condition;
    constexpr Quest::Condition kCounted[] = {Earn_Gold,       Cost_Gold,   Cutt_Stone, Identification1,
                                             Identification2, Sell_Stone,  Carv_Jewel, Sweep_Booth,
                                             Digging_Jade,    Advertising, OnlineTime, PickupGold};
    return std::ranges::count(kCounted, condition) > 0;
}

void CheckQuest(const CheckedTables&, const PQuest& row) {
    const Quest quest(row, nullptr);
    const auto [condition, target] = quest.validation();
    Require(row.id > 0 && target > 0, "id and target must be above 0");
    RequireTextStates(row.content, "content", row.condition);
    // Must come before the lines below, which read the reward's id through this pointer.
    Require(quest.reward0() != nullptr, "needs a reward");
    if (quest.type() == Quest::Type::Villa)
        RequireOneOf(quest.reward0()->id, {Const::REWARD_ITEM_FISH_FOOD}, "the reward");
    else
        RequireOneOf(quest.reward0()->id, {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND}, "the reward");

    // A header quest counts other quests instead of being drawn itself, so it leaves before the
    // rules on group and weight.
    if (quest.subclass() == Quest::Subclass::Nested) {
        Require(condition == Quest::Condition::Completion && target <= kQuestsInADraw,
                "the header quest counts up to four completions");
        return;
    }
    Require(CanAdvance(condition), "nothing advances this condition");
    Require(row.group > 0 && row.weight >= kLightestQuest, "needs a group from 1 and a weight from 10");
}

// Counts distinct groups, not rows: ten quests spread over groups 1, 2 and 3 still count as three
// and fail. Rows with a weightcon above 0 are left out, so the four groups must exist without
// their help.
void CheckQuestListsCanBeDrawn(const CheckedTables& tables) {
    bool hasHeader = false;
    std::map<Quest::Type, std::set<int>> groups;
    for (const PQuest& row : tables.Rows<PQuest>()) {
        const Quest quest(row, nullptr);
        // Only a daily header sets the flag. A garden header is skipped without being counted into
        // the groups either.
        if (quest.subclass() == Quest::Subclass::Nested)
            hasHeader |= quest.type() == Quest::Type::Daily;
        else if (row.weightcon <= 0)
            groups[quest.type()].insert(row.group);
    }
    Require(hasHeader, "needs a daily header quest");
    // Indexing the map creates an empty set for a type that has no rows, so a missing list counts
    // as zero groups and fails.
    for (const Quest::Type type : {Quest::Type::Daily, Quest::Type::Villa})
        Require(std::ssize(groups[type]) >= kQuestsInADraw, "daily quests and garden tasks each need four groups");
}

// condition and task are parallel lists joined by '|'. A condition of "1=5|3=20" needs a task of
// the form "1_a|3_b": as many labels, in the same order, each opening with the type it describes.
void CheckVipLevel(const CheckedTables&, const PVIPSystem& row) {
    Require(row.level == row.id, "level must equal id");
    RequireTextStates(row.desc, "desc", row.rewards);
    const auto conditions = StrictEntries(row.condition, '|', '=', 2);
    const std::vector<std::string> labels = Split(row.task, '|');
    // Has to stand before the loop, which uses one index for both lists.
    Require(labels.size() == conditions.size(), "task needs one label for each condition");

    std::set<int> types;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const int type = conditions[i][0];
        RequireBetween(type, 1, static_cast<int>(UVipSystem::EType::DailyTasks), "a condition's type");
        Require(types.insert(type).second, "a condition's type is listed twice");
        const std::vector<std::string> label = Split(labels[i], '_');
        // The size is tested first, so label[0] is read only when the label has split into two
        // parts.
        Require(label.size() == 2 && ParseInt(label[0]) == type, "task must follow the order of condition");
    }
    for (const auto& perk : StrictEntries(row.rewards, '|', '=', 2))
        RequireBetween(perk[0], 1, kVipPerks, "a perk");
}

void CheckPrize(const CheckedTables&, const PWeightRew& prize) {
    RequireOneOf(prize.type, {PWeightRew::kTurntable, PWeightRew::kBlessingBag}, "type");
    RequireBetween(prize.item_type, PWeightRew::kHelpStone, PWeightRew::kDiamonds, "item_type");
    // Rank is stored as a floating-point number, and comparing it with its floor refuses
    // fractions: 3 passes, 2.5 fails.
    Require(prize.rank > 0 && prize.rank == std::floor(prize.rank), "rank must be a whole number above 0");

    const bool onWheel = prize.type == PWeightRew::kTurntable;
    RequireBetween(prize.id, 1, onWheel ? kWheelCells : kHighestPrizeId, "id");
    const std::vector<int> count = StrictInts(prize.Count);
    // A single number is both front and back, so it passes the order test by itself, while "5,3"
    // in a bag fails because the minimum is above the maximum.
    Require(count.size() <= (onWheel ? 1 : 2) && count.front() <= count.back(),
            "Count is one number, or in a bag also \"min,max\"");
    const bool isCurrency = prize.item_type == PWeightRew::kGold || prize.item_type == PWeightRew::kDiamonds;
    // For a pair, back() is the maximum, so anything but gold and diamonds is held to 1 there.
    Require(isCurrency || count.back() == 1, "this kind of prize is always granted once");
}

void CheckPools(const CheckedTables& tables) {
    const auto sizeOf = [&](int pool) {
        return std::ranges::count(tables.Rows<PWeightRew>(), pool, &PWeightRew::type);
    };
    Require(sizeOf(PWeightRew::kTurntable) == kWheelCells, "the turntable needs six prizes");
    Require(sizeOf(PWeightRew::kBlessingBag) > 0, "the blessing bag needs a prize");
}

void CheckItem(const CheckedTables& tables, const PItem& item) {
    RequireTextStates(item.desc, "desc", item.items);
    // A single item holds nothing else, so its items column is not parsed. Any other kind lists
    // pairs of id and number, and each id must be an item itself.
    if (item.type != PItem::kSingleItem) {
        for (const auto& content : StrictEntries(item.items, '|', ':', 2))
            tables.Get<PItem>(content[0]);
    }
    // An item and its skin are linked by name alone, so renaming either one, or giving two skins
    // the same name, breaks the link.
    if (IsSkinItem(item.id))
        Require(std::ranges::count(tables.Rows<PBuildingSkin>(), item.name, &PBuildingSkin::name) == 1,
                "must have the name of exactly one building skin");
}

// These ids are written into the code, so no column refers to them and no other row check would
// notice if one were deleted.
void CheckItemsThatTheCodeNames(const CheckedTables& tables) {
    for (const int id : {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND, Const::REWARD_ITEM_ESSENCE,
                         Const::REWARD_ITEM_FISH_FOOD, kSetUpRewardPack})
        tables.Get<PItem>(id);
}

// Each offer has five fields, the first being the item. A 1 in the last marks an offer that can be
// doubled, which is refused for skins.
void CheckExchange(const CheckedTables& tables, const PSpecialGift& festival) {
    std::set<int> items;
    for (const auto& offer : StrictEntries(festival.exchange_gift, '-', ':', 5)) {
        const int item = tables.Get<PItem>(offer[0]).id;
        Require(items.insert(item).second, "an item is offered twice");
        if (IsSkinItem(item))
            Require(offer[4] != 1, "a skin cannot be doubled");
        else
            RequireOneOf(item, {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND}, "an offer that is no skin");
    }
}

void CheckFestival(const CheckedTables& tables, const PSpecialGift& festival) {
    const Period period = Period::Parse(festival.time);
    // Date() drops the time of day, so an end at 00:00 equals its own date and one at 23:59 does
    // not.
    Require(period.start < period.end && period.end == period.end.Date(), "must end at a midnight after its start");
    Require(ParseInt(festival.festival_currency_cap) >= 0, "festival_currency_cap must not be negative");
    RequireBetween(ParseInt(festival.specialgift_rate), 0, 100, "specialgift_rate");
    // find_first_of looks for either of the two characters, not for the pair, so one of them
    // anywhere in the name is enough to fail.
    Require(festival.prefab_name.find_first_of("(_") == std::string::npos,
            "a saved drop cannot hold a prefab_name with \"(\" or \"_\"");
    // Runs the same test on two columns through pointers to members. The count includes the
    // festival's own row, so 1 means unique, and empty values may repeat.
    for (const auto column : {&PSpecialGift::prefab_name, &PSpecialGift::anim_tag})
        Require((festival.*column).empty() ||
                    std::ranges::count(tables.Rows<PSpecialGift>(), festival.*column, column) == 1,
                festival.*column + " is used by another festival");
    CheckExchange(tables, festival);
}

} // namespace

void CheckRewardTables(CheckedTables& tables) {
    tables.CheckEach(CheckQuest);
    tables.CheckWhole<PQuest>(CheckQuestListsCanBeDrawn);
    tables.CheckNumbering<PVIPSystem>();
    tables.CheckEach(CheckVipLevel);
    tables.CheckEach(CheckPrize);
    tables.CheckWhole<PWeightRew>(CheckPools);
    tables.CheckEach(CheckItem);
    tables.CheckWhole<PItem>(CheckItemsThatTheCodeNames);
    tables.CheckEach(CheckFestival);
}

} // namespace Quorvane

/*
 * Holds the game's garden tables to rules that tie their rows together: fairy trees and their
 * levels, birds, koi, fish food and a few config values. CheckGardenTables is the one entry point.
 * It hands row checks to CheckEach, and checks that weigh several values or tables at once to
 * CheckWhole. The functions keep no state and read only the tables passed in, so what links them
 * is the order inside each one, where a later step may use what an earlier Require has
 * established.
 */
#include <cctype>

#include "foundation/const.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// Shared by tree levels, speed-ups, koi prices and food steps, so a currency added here is
// accepted in all four.
void RequirePayable(int currency, std::string_view what) {
    RequireOneOf(currency, {Const::REWARD_ITEM_GOLD, Const::REWARD_ITEM_DIAMOND, Const::REWARD_ITEM_ESSENCE}, what);
}

// Returns the first match in table order, or null. CheckTreeLevel relies on "first" to find
// duplicates, so returning another match would change that check too.
const PVillaFairyTreeLevel* FindTreeLevel(const CheckedTables& tables, int tree, int level) {
    for (const PVillaFairyTreeLevel& row : tables.Rows<PVillaFairyTreeLevel>()) {
        if (row.fairy_tree == tree && row.level == level)
            return &row;
    }
    return nullptr;
}

void CheckTree(const CheckedTables& tables, const PVillaFairyTree& tree) {
    // Level 2 is looked up because a level grows only if the next one exists; a tree with level 1
    // alone would never grow.
    Require(FindTreeLevel(tables, tree.id, 2) != nullptr, "a newly planted tree must be able to grow");
}

void CheckGrowth(const PVillaFairyTreeLevel& row) {
    Require(row.grow_time > 0, "grow_time must be above 0");
    Require(!row.speed_detail.empty(), "a level that can grow needs speed_detail");
    // Speed-ups are joined by '-' and have three fields split by ':', of which the first is the
    // currency.
    for (const auto& speedUp : StrictEntries(row.speed_detail, '-', ':', 3)) {
        // A video is a way to pay here but no currency, so it is let through before
        // RequirePayable, which would refuse it.
        if (speedUp[0] != Const::REWARD_ITEM_VIDEO)
            RequirePayable(speedUp[0], "a speed-up's currency");
    }
}

void CheckTreeLevel(const CheckedTables& tables, const PVillaFairyTreeLevel& row) {
    tables.Get<PVillaFairyTree>(row.fairy_tree);
    // With two rows for the same tree and level, the search returns the first, so the second row
    // finds an address other than its own and fails.
    Require(FindTreeLevel(tables, row.fairy_tree, row.level) == &row, "the tree has this level already");
    // Each row looks one level down, which together leaves no gap: with levels 1, 2 and 4, the row
    // of level 4 fails because 3 is missing.
    Require(row.level == 1 || FindTreeLevel(tables, row.fairy_tree, row.level - 1), "the level before is missing");
    RequirePayable(row.currency_type, "currency_type");
    // The top level has no next one, so its grow_time and speed_detail are not checked and may
    // stay empty.
    if (FindTreeLevel(tables, row.fairy_tree, row.level + 1))
        CheckGrowth(row);
    // A ruiniao_Id of 0 means that the level brings no bird, and the bird rules below do not
    // apply.
    if (row.ruiniao_Id == 0)
        return;

    tables.Get<PVillaRuiniao>(row.ruiniao_Id);
    Require(!row.bird_slot.empty(), "its bird needs a bird_slot");
    // Rows are compared by address so that a row does not clash with itself. The same bird may
    // appear in another tree, but only once in each.
    for (const PVillaFairyTreeLevel& other : tables.Rows<PVillaFairyTreeLevel>())
        Require(&other == &row || other.fairy_tree != row.fairy_tree || other.ruiniao_Id != row.ruiniao_Id,
                "the tree has this bird twice");
}

// The description is scanned for every '-', not just the first, and one followed by a digit or
// standing at the very end is refused. The cast to unsigned char is needed because std::isdigit is
// undefined for negative char values, which bytes of UTF-8 text can be.
void CheckBird(const CheckedTables& tables, const PVillaRuiniao& bird) {
    RequireBetween(bird.attribute_type, PVillaRuiniao::kCrackStreak, PVillaRuiniao::kBusCoolDown, "attribute_type");
    Require(bird.occurrence_weight > 0, "occurrence_weight must be above 0");
    RequireTextStates(bird.attribute_description, "attribute_description", std::to_string(bird.attribute_count));
    // Its lines are joined by '-', so "-60" would split into two lines.
    for (size_t at = bird.attribute_description.find('-'); at != std::string::npos;
         at = bird.attribute_description.find('-', at + 1))
        Require(at + 1 < bird.attribute_description.size() &&
                    !std::isdigit(static_cast<unsigned char>(bird.attribute_description[at + 1])),
                "attribute_description joins lines with '-' and can hold no minus sign");
    Require(Contains(bird.bird_sound, "Play"), "bird_sound needs \"Play\", from which its stop event's name is made");
    // Only birds of the bus kind are compared with the config value. The test is strict: with a
    // cool-down of 60, a count of 59 passes and 60 fails, as it would leave nothing.
    Require(bird.attribute_type != PVillaRuiniao::kBusCoolDown ||
                bird.attribute_count < ParseInt(tables.Config(Const::KEY_TOUR_BUS_CD_TIME)),
            "takes more off the bus's cool-down than there is");
}

void CheckKoi(const CheckedTables&, const PVillaFairyFishLevel& koi) {
    const auto prices = StrictEntries(koi.cost, ',', '+', 2);
    // The last price is never charged: it marks the top level.
    Require(prices.size() >= 2, "cost needs the price of buying and the top level's entry");
    // The last entry is never charged, yet its currency must be valid as well.
    for (const auto& price : prices)
        RequirePayable(price[0], "a price's currency");
    // More essence entries than prices are allowed, fewer are not.
    Require(StrictInts(koi.essence).size() >= prices.size(), "essence needs an entry for each entry of cost");
    Require(Contains(koi.desc, "{0}") && Contains(koi.desc, "{1}"), "desc needs {0} and {1}");
}

void CheckFishFood(const CheckedTables& tables) {
    const std::vector<int> capacities = StrictInts(tables.Config(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY));
    const auto prices = StrictEntries(tables.Config(Const::KEY_VILLFISH_FISHFOOD_CAPACTITY_LEVELUP_COST), ',', '+', 2);
    // Prices belong to the steps between capacities, so three capacities need two prices. The rule
    // also means at least one capacity, on which front() and back() below depend.
    Require(prices.size() + 1 == capacities.size(), "each step of FishFoodCapacity needs one price");
    for (const auto& price : prices)
        RequirePayable(price[0], "the currency of a capacity step");

    const int portion = ParseInt(tables.Config(Const::KEY_VILLATREE_FEEDFISH_FOOD_COUNT));
    const int fromVideo = ParseInt(tables.Config(Const::KEY_VILLA_TASK_AD_ADD_FISHFOODS));
    // Taking the smaller value tests both at once: with a portion of 10, a first store of 50 and 8
    // from a video, the minimum is 8 and the check fails.
    Require(std::min(capacities.front(), fromVideo) >= portion, "one video's food must feed the first koi");
    // One portion is counted for each row of the koi table, so a portion of 10 and six rows need a
    // last capacity of at least 60. Adding a koi row can therefore break this rule.
    Require(capacities.back() >= portion * std::ssize(tables.Rows<PVillaFairyFishLevel>()),
            "the largest store must feed every koi");
}

// Sees every config row and acts only on the keys it knows. The upper limit of 3599 is 59 * 60 +
// 59, the longest time that minutes and seconds can show as 59:59.
void CheckPondSetting(const CheckedTables&, const PConfig& row) {
    if (row.key == Const::KEY_VILLATREE_FEEDFISH_ADD_ESSENCE_TIME ||
        row.key == Const::KEY_VILLATREE_FEEDFISH_ESSENCE_TIME)
        Require(ParseFloat(row.value) > 0, row.key + " must be above 0");
    // The koi window shows the triple time as minutes and seconds only.
    if (row.key == Const::KEY_VILLATREE_FEEDFISH_TRIPLE_TIME)
        RequireBetween(ParseInt(row.value), 1, 3599, row.key);
    if (row.key == Const::KEY_VILLA_TASK_AD_ADD_FISHFOOD_NUM)
        Require(ParseInt(row.value) >= 1, "the guide's free fish food needs one video a day");
}

void CheckGardenOpensLast(const CheckedTables& tables) {
    // Equal levels pass here, but CheckLessonsOfLevelUps wants the shop and the garden on
    // different levels, so together the garden comes after the shop.
    const int level = ParseInt(tables.Config(Const::KEY_VILLA_UNLOCJING_LEVEL));
    for (const char* key : {Const::KEY_QUEST_UNLOCK_LEVEL, Const::KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL})
        Require(level >= ParseInt(tables.Config(key)), "the garden's tasks need quests and the shop to be open");
}

} // namespace

// CheckWhole is given its row type by hand because the functions passed to it take only the
// tables, while those for CheckEach show it in their second parameter.
void CheckGardenTables(CheckedTables& tables) {
    tables.CheckEach(CheckTree);
    tables.CheckEach(CheckTreeLevel);
    tables.CheckEach(CheckBird);
    tables.CheckEach(CheckKoi);
    tables.CheckWhole<PConfig>(CheckFishFood);
    tables.CheckEach(CheckPondSetting);
    tables.CheckWhole<PConfig>(CheckGardenOpensLast);
}

} // namespace Quorvane

/*
 * Checks the key and value table in both directions: each row must have a key from the list here
 * and a value of the right form, and each key in the list must have a row. Further rules compare
 * some values with the tables they repeat, such as a highest level, and set a floor for the
 * thief's speed. Rows are checked one by one, and the rest as rules on the whole table, so
 * problems of different kinds are reported together.
 */
#include "foundation/const.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

/// What a value must look like. The lists are read by the garden's checks.
enum class Form { Count, Positive, Decimal, List };

// Pairs a key with the form that CheckValue holds its value to.
struct Key {
    std::string_view name;
    Form form;
};

// Serves as the full list of allowed and required keys. A key added here without a row fails
// CheckEveryKeyIsSet, and a row whose key is not here fails CheckValue.
constexpr Key kKeys[] = {
    {Const::KEY_USER_INITIAL_GOLD, Form::Count},
    {Const::KEY_USER_INITIAL_DIAMOND, Form::Count},
    {Const::KEY_FEE_PER_COIN, Form::Positive},
    {Const::KEY_MAX_VISITOR_LEVEL, Form::Count},
    {Const::KEY_MAX_TICKET_FEE_LEVEL, Form::Count},
    {Const::KEY_MAX_TORCH_LEVEL, Form::Count},
    {Const::KEY_MAX_REAL_TORCH_LEVEL, Form::Count},
    {Const::KEY_MAX_TOUR_BUS_LEVEL, Form::Count},
    {Const::KEY_MAX_SWEEP_BOT_NUM, Form::Count},
    {Const::KEY_TOUR_BUS_CD_TIME, Form::Count},
    {Const::KEY_GOLD_X2_CD_TIME, Form::Positive},
    {Const::KEY_REPAIR_TABLE_CD_TIME, Form::Count},
    {Const::KEY_REPAIR_TABLE_TOTAL_RATE, Form::Count},
    {Const::KEY_REPAIR_TABLE_OFFLINE_RATE, Form::Count},
    {Const::KEY_REPAIR_TABLE_OFFLINE_MAX_TIME, Form::Positive},
    {Const::KEY_REPAIR_TABLE_ONLINE_ADD_DURATION, Form::Count},
    {Const::KEY_DIG_SHOP_MAX_ENTER_TIMES, Form::Positive},
    {Const::KEY_DIG_SHOP_RECOVER_DURATION, Form::Positive},
    {Const::KEY_DIG_SHOP_EXP_BIG_CHIP, Form::Count},
    {Const::KEY_DIG_SHOP_EXP_SMALL_CHIP, Form::Count},
    {Const::KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL, Form::Count},
    {Const::KEY_WUNIU_MAX_JADES, Form::Count},
    {Const::KEY_WUNIU_TICKET_INCOME, Form::Count},
    {Const::KEY_FOUNTAIN_PRODUCE_GOLD_SPEED_PER_STAR, Form::Count},
    {Const::KEY_FOUNTAIN_PRODUCE_MAX_GOLD, Form::Count},
    {Const::KEY_OFFLINE_INCOME_MAX_TIME, Form::Count},
    {Const::KEY_OFFLINE_INCOME_PRODUCE_GOLD_SPEED, Form::Count},
    {Const::KEY_MAX_SWEEP_BOT_WORK_TIME, Form::Count},
    {Const::KEY_MAX_SWEEP_BOT_SLEEP_TIME, Form::Count},
    {Const::KEY_AD_HELP_STONE_COUNT, Form::Positive},
    {Const::KEY_BIGTURNTABLE_COUNT, Form::Count},
    {Const::KEY_BIGTURNTABLE_FREE_COUNT, Form::Count},
    {Const::KEY_BIGTURNTABLE_LEVEL, Form::Count},
    {Const::KEY_STONE_IDENTIFY_POS_SCALE, Form::Decimal},
    {Const::KEY_QUEST_UNLOCK_LEVEL, Form::Count},
    {Const::KEY_BLESSING_TIME, Form::Count},
    {Const::KEY_BLESSING_COUN, Form::Count},
    {Const::KEY_AD_RETURN_GOLD_COUNT, Form::Count},
    {Const::KEY_THIEF_MAXHP, Form::Positive},
    {Const::KEY_THIEF_MOVE_SPEED, Form::Decimal},
    {Const::KEY_THIEF_STEAL_GOLD_COUNT, Form::Count},
    {Const::KEY_THIEF_STEAL_TIME_INTERVAL, Form::Positive},
    {Const::KEY_THIEF_TARGET_STEAL_MULTIPE, Form::Positive},
    {Const::KEY_THIEF_CD_TIME, Form::Positive},
    {Const::KEY_VILLATREE_FEEDFISH_FOOD_COUNT, Form::Count},
    {Const::KEY_VILLATREE_FEEDFISH_ADD_ESSENCE_TIME, Form::Decimal},
    {Const::KEY_VILLATREE_FEEDFISH_TRIPLE_NUMBER, Form::Count},
    {Const::KEY_VILLATREE_FEEDFISH_TRIPLE_TIME, Form::Count},
    {Const::KEY_VILLATREE_FEEDFISH_ESSENCE_TIME, Form::Decimal},
    {Const::KEY_VILLATREE_FISHFOOD_CAPACTITY, Form::List},
    {Const::KEY_VILLFISH_FISHFOOD_CAPACTITY_LEVELUP_COST, Form::List},
    {Const::KEY_VILLA_TASK_AD_REFRESH_NUM, Form::Count},
    {Const::KEY_VILLA_TASK_AD_ADD_FISHFOOD_NUM, Form::Positive},
    {Const::KEY_VILLA_TASK_AD_ADD_FISHFOODS, Form::Count},
    {Const::KEY_VILLA_PROBABILITY_BIRD, Form::Count},
    {Const::KEY_VILLA_ACCELERATION_TIME, Form::Count},
    {Const::KEY_VILLA_UNLOCJING_LEVEL, Form::Count},
    {Const::KEY_TIGER_UNLOCKING_STAR, Form::Count},
    {Const::KEY_WUNIU_UNLOCKING_STAR, Form::Count},
    {Const::KEY_AD_SLICE_LIFE, Form::Count},
    {Const::KEY_AD_TORCH_LIFE, Form::Count},
    {Const::KEY_VIP_SYSTEM_COUNT, Form::Count},
    {Const::KEY_SPECIAL_GIFT_COUNT, Form::Count},
};

/// Any slower, and a thief's steps are too small to count as walking.
constexpr float kSlowestThief = 3.2f;

void CheckValue(const CheckedTables& tables, const PConfig& row) {
    const Key* key = std::ranges::find(kKeys, row.key, &Key::name);
    // Must come before `key` is used, because an unknown key leaves it pointing past the end of
    // the list.
    Require(key != std::end(kKeys), "nothing reads the key " + row.key);
    // Counts over the whole table, so both rows of a repeated key are reported. Config would
    // otherwise quietly use the first.
    Require(std::ranges::count(tables.Rows<PConfig>(), row.key, &PConfig::key) == 1, row.key + " is set twice");
    // A value of 0 passes as a Count but not as a Positive, and 0.5 passes as a Decimal. A List
    // matches no branch, so its content is not looked at here.
    if (key->form == Form::Count)
        Require(ParseInt(row.value) >= 0, row.key + " must not be negative");
    else if (key->form == Form::Positive)
        Require(ParseInt(row.value) > 0, row.key + " must be above 0");
    else if (key->form == Form::Decimal)
        Require(ParseFloat(row.value) > 0, row.key + " must be above 0");
}

// Config is called for its exception, and the value is ignored. The first missing key ends the
// loop, so one run reports one missing key.
void CheckEveryKeyIsSet(const CheckedTables& tables) {
    for (const Key& key : kKeys)
        tables.Config(key.name);
}

// Demands that a setting equal the level in the last row of its table: if that row has level 30,
// the value must be 30. It reads the last row and not the highest level, so it relies on the rows
// being in order of level.
template <class Row>
void RequireLastLevel(const CheckedTables& tables, const std::string& key) {
    const std::vector<Row>& rows = tables.Rows<Row>();
    // The test for emptiness stands first because an empty vector has no back(). An empty table
    // fails with the same message.
    Require(!rows.empty() && ParseInt(tables.Config(key)) == rows.back().level,
            key + " must be its table's last level");
}

// These values are copies of what other tables say, so adding or removing a last level means
// changing the setting too. The first mismatch throws, and the rules after it are not reached in
// that run.
void CheckValuesThatMirrorRows(const CheckedTables& tables) {
    RequireLastLevel<PVistorNumLevel>(tables, Const::KEY_MAX_VISITOR_LEVEL);
    RequireLastLevel<PTicketFeeLevel>(tables, Const::KEY_MAX_TICKET_FEE_LEVEL);
    RequireLastLevel<PTorchPowerLevel>(tables, Const::KEY_MAX_TORCH_LEVEL);
    RequireLastLevel<PRealTorchPowerLevel>(tables, Const::KEY_MAX_REAL_TORCH_LEVEL);
    RequireLastLevel<PTourBusLevel>(tables, Const::KEY_MAX_TOUR_BUS_LEVEL);
    RequireLastLevel<PSweepBot>(tables, Const::KEY_MAX_SWEEP_BOT_NUM);
    RequireLastLevel<PVIPSystem>(tables, Const::KEY_VIP_SYSTEM_COUNT);
    // Compares the setting with the room's own row, so the two cannot drift apart. A missing room
    // throws from Get.
    Require(ParseInt(tables.Config(Const::KEY_WUNIU_UNLOCKING_STAR)) ==
                tables.Get<PExhibitionRoom>(Const::WUNIU_ROOM).unlock_require_star,
            "WuNiuUnlockingStar must be the stars of the room that opens the five-bull hall");
}

void CheckThiefMoves(const CheckedTables& tables) {
    // Stricter than the form in kKeys, which asks only for a value above 0: a speed of 2.5 passes
    // CheckValue and fails here.
    Require(ParseFloat(tables.Config(Const::KEY_THIEF_MOVE_SPEED)) >= kSlowestThief,
            "ThiefMoveSpeed is too low to move");
}

} // namespace

void CheckConfigTable(CheckedTables& tables) {
    // A row that fails here does not stop the rules below, which look its key up again and may
    // report it a second time.
    tables.CheckEach(CheckValue);
    // Each whole-table rule has a call of its own, so a failure in one does not hide the others.
    // Joined in one function, the first throw would end them all.
    tables.CheckWhole<PConfig>(CheckEveryKeyIsSet);
    tables.CheckWhole<PConfig>(CheckValuesThatMirrorRows);
    tables.CheckWhole<PConfig>(CheckThiefMoves);
}

} // namespace Quorvane

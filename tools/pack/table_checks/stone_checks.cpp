/*
 * Holds the rules for booths, stones, cores, carved pieces, styles, prices and saw tables.
 * CheckStoneTables passes a function for each of these to CheckEach, and the function looks at its
 * row and at the rows it refers to. CheckBooth finds the booth's exhibition table once and hands
 * it to three helpers, whose limits depend on that table. Where a Get drops its result, the call
 * is there for the lookup itself: the id must name a row.
 */
#include <climits>
#include <set>

#include "foundation/const.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kBoothSlots = 8;
/// A stone's price is worked out from the ticket times up to 80.
constexpr int kHighestTicket = INT_MAX / 80;
constexpr int kCarvingTabs = 3;

void CheckStonesOfBooth(const CheckedTables& tables, const PBooth& booth, const PExhibitionTable& table) {
    // At a tiger stage stone_num is the number of right guesses, and stones may repeat.
    const bool rollsStones = table.special != PExhibitionTable::kTigerStage;
    const std::vector<int> stones = StrictInts(booth.stone_list);
    for (const int stone : stones)
        tables.Get<PStone>(stone);
    RequireBetween(booth.stone_num, rollsStones ? 2 : 1, kBoothSlots, "stone_num");
    // With stone_num 5 and four stones listed, a booth fails here, but one at a tiger stage
    // passes, as its stones may repeat.
    Require(!rollsStones || std::ssize(stones) >= booth.stone_num, "stone_list is shorter than stone_num");
}

void CheckCoresOfBooth(const CheckedTables& tables, const PBooth& booth, const PExhibitionTable& table) {
    for (const int core : StrictInts(booth.stone_core_list_none))
        RequireOneOf(core, {Const::PLAIN_STONE_CORE}, "a plain core");

    const std::vector<int> cores = StrictInts(booth.stone_core_list_have);
    // A set drops repeats, so 2,3,2 leaves two entries against three and fails.
    Require(std::set(cores.begin(), cores.end()).size() == cores.size(), "a core is listed twice");
    Require(SplitNonEmpty(booth.jade_icon, ',').size() == cores.size(), "jade_icon needs one sprite for each core");
    for (const int core : cores) {
        const int score = tables.Get<PStoneCore>(core).score;
        Require(score > 0, "stone_core_list_have names plain rock");
        // At a normal table the cores must score the booth's own level, so a booth of level 3
        // takes only cores that score 3. Other kinds of table may mix scores above 0.
        if (table.special == PExhibitionTable::kNormal)
            RequireOneOf(score, {booth.level}, "the score of its cores");
    }
}

void CheckInspection(const CheckedTables& tables, const PBooth& booth, const PExhibitionTable& table) {
    const int firstPool = tables.Get<PTorchPowerLevel>(1).provide_torch_power;
    const int refill = ParseInt(tables.Config(Const::KEY_AD_SLICE_LIFE));
    // The weight must fit both the first level's pool and one refill: with a pool of 50 and a
    // refill of 30 it may be 1 to 30.
    RequireBetween(ParseInt(booth.consume_power_weight), 1, std::min(firstPool, refill), "consume_power_weight");
    RequireBetween(booth.torch_identify_rate, 0, table.HasPricedBooth() ? 0 : 100, "torch_identify_rate");
    RequireBetween(booth.may_stone_core_rate, 0, 100, "may_stone_core_rate");
    RequireBetween(booth.crack_rate, 0, 100, "crack_rate");
}

void CheckBooth(const CheckedTables& tables, const PBooth& booth) {
    const auto& table = tables.Get<PExhibitionTable>(booth.exhibition_table);
    RequireBetween(booth.level, 1, PBooth::kDiamondLevel, "level");
    RequireBetween(booth.require_gold, 1, kHighestTicket, "require_gold");
    // Keeps require_gold times adv_show_rate within an int. Up to a ticket of 21474836 the cap is
    // 100; at the highest ticket, 26843545, the division brings it down to 80.
    RequireBetween(booth.adv_show_rate, 0, std::min(100, INT_MAX / booth.require_gold), "adv_show_rate");
    Require(booth.level < PBooth::kDiamondLevel || (booth.require_diamond > 0 && booth.diamond_speed > 0),
            "a diamond booth needs require_diamond and diamond_speed");
    Require(booth.new_visitor_speed > 0, "new_visitor_speed must be above 0");
    tables.Get<PLevelExp>(booth.unlock_require_exhibition_level);
    CheckStonesOfBooth(tables, booth, table);
    CheckCoresOfBooth(tables, booth, table);
    CheckInspection(tables, booth, table);
}

void CheckStone(const CheckedTables&, const PStone& stone) {
    Require(stone.scale > 0 && stone.rate > 0, "scale and rate must be above 0");
}

void CheckCore(const CheckedTables& tables, const PStoneCore& core) {
    tables.Get<PColorJadeRate>(core.color_score);
    Require(core.buy_price > 0, "buy_price must be above 0");
    Require(TryParseColor(core.colorvalue).has_value(), "colorvalue is not a colour");
    // The plain core is exempt from the rules below. With 6 rows in the table, the id of any other
    // core must be 1 to 5.
    if (core.id == Const::PLAIN_STONE_CORE)
        return;
    // The tiger's game draws an id below the number of rows without looking.
    RequireBetween(core.id, 1, static_cast<int>(tables.Rows<PStoneCore>().size()) - 1, "a jade core's id");
    RequireBetween(core.score, 1, PBooth::kDiamondLevel, "score");
}

// A piece is looked up by its own id, its style's and its price's, so all three must be the same.
void CheckJade(const CheckedTables& tables, const PJade& jade) {
    Require(jade.carve_style == jade.id, "carve_style must equal id");
    tables.Get<PCarveStyle>(jade.id);
    tables.Get<PSellPrice>(jade.id);
    Require(Contains(jade.model, "_SM_"), "the model's name needs \"_SM_\", from which its textures' names are made");
}

void CheckStyle(const CheckedTables& tables, const PCarveStyle& style) {
    // Together with CheckJade and CheckPrice this closes a ring: a piece needs a style and a price
    // of its id, a style needs a piece, and a price needs a style. A row added to one of the three
    // tables therefore needs its partners in the other two.
    Require(tables.Get<PJade>(style.jade_id).id == style.id, "jade_id must equal id");
    RequireBetween(style.quality, 1, 4, "quality");
    Require(style.paoguang_percentage > 0 && style.paoguang_percentage <= 1, "paoguang_percentage must be a share");
}

void CheckPrice(const CheckedTables& tables, const PSellPrice& price) {
    Require(tables.Get<PCarveStyle>(price.carve_style).id == price.id, "carve_style must equal id");
}

void CheckCommonStyle(const CheckedTables& tables, const PCommonCarveStyle& style) {
    tables.Get<PJade>(style.jade_id);
    RequireBetween(style.type, 1, kCarvingTabs, "type");
    // A style that is not unlocked by default must name an existing level of the dig shop.
    if (style.unlock_default != 1)
        tables.Get<PDigShop>(style.unlock_level);

    // The carving window scrolls a longer tab by a fixed amount that suits thirteen entries only.
    const auto inTab = std::ranges::count(tables.Rows<PCommonCarveStyle>(), style.type, &PCommonCarveStyle::type);
    Require(inTab <= 6 || inTab == 13, "a tab holds at most 6 styles, or 13");
}

void CheckSawTable(const CheckedTables& tables, const PSawTable& saw) {
    Require(saw.level == saw.id, "level must equal id");
    const bool reachable = tables.Find<PLevelExp>(saw.require_level) != nullptr;
    // The last row is told by its address, so the saw passed in has to be the row inside the table
    // and not a copy.
    const bool last = &saw == &tables.Rows<PSawTable>().back();
    // Exactly one of the two must hold. If the hall's levels end at 30, each saw table but the
    // last needs a level that exists, and the last needs one that does not, such as 31.
    Require(reachable != last, "the last saw table is never listed, so it alone must be out of reach");
}

} // namespace

void CheckStoneTables(CheckedTables& tables) {
    tables.CheckEach(CheckBooth);
    tables.CheckEach(CheckStone);
    tables.CheckEach(CheckCore);
    tables.CheckNumbering<PStoneCrack>();
    tables.CheckEach(CheckJade);
    tables.CheckEach(CheckStyle);
    tables.CheckEach(CheckPrice);
    tables.CheckEach(CheckCommonStyle);
    tables.CheckNumbering<PSawTable>();
    tables.CheckEach(CheckSawTable);
}

} // namespace Quorvane

#include <fmt/core.h>

#include "foundation/const.h"
#include "pack/table_checks/table_checks.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kCashDesks = 3;

void CheckShopLevel(const CheckedTables& tables, const PDigShop& row) {
    Require(row.level == row.id, "level must equal id");
    Require(row.require_exp > 0 && row.new_visitor_speed > 0, "require_exp and new_visitor_speed must be above 0");
    const auto* previous = tables.Find<PDigShop>(row.id - 1);
    Require(!previous || row.total_exp > previous->total_exp, "total_exp must rise");
    RequireBetween(row.unlock_casher, previous ? 0 : 1, kCashDesks, "unlock_casher");
    if (tables.Find<PDigShop>(row.id + 1))
        tables.Get<PCarveStyle>(row.unlock_carve_style);
}

void CheckShopSetting(const CheckedTables& tables, const PConfig& row) {
    // The shop window offers "n/3" digs, and the clock fills them up to its own fixed stock.
    if (row.key == Const::KEY_DIG_SHOP_MAX_ENTER_TIMES)
        Require(ParseInt(row.value) == kDigTimesTheClockFills,
                fmt::format("{} must be {}, the stock that the clock fills", row.key, kDigTimesTheClockFills));
    // The shop opens on a level-up of the hall, never at the hall's first level nor beyond its last.
    if (row.key == Const::KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL && !tables.Rows<PLevelExp>().empty())
        RequireBetween(ParseInt(row.value), tables.Rows<PLevelExp>().front().level + 1,
                       tables.Rows<PLevelExp>().back().level, row.key);
}

} // namespace

void CheckShopTable(CheckedTables& tables) {
    tables.CheckNumbering<PDigShop>();
    tables.CheckEach(CheckShopLevel);
    tables.CheckEach(CheckShopSetting);
}

} // namespace Quorvane

#include "pack/table_checks/table_checks.h"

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

} // namespace

void CheckShopTable(CheckedTables& tables) {
    tables.CheckNumbering<PDigShop>();
    tables.CheckEach(CheckShopLevel);
}

} // namespace Quorvane

#pragma once

#include <vector>

#include "pack/table_checks/checked_tables.h"

namespace Quorvane {

/// Everything that is wrong with the tables of one configuration bundle. Art that rows name is not looked for.
std::vector<TableProblem> FindTableProblems(const TableSet& sources);

// The rules of each area.
void CheckConfigTable(CheckedTables& tables);
void CheckHallTables(CheckedTables& tables);
void CheckStoneTables(CheckedTables& tables);
void CheckRewardTables(CheckedTables& tables);
void CheckGardenTables(CheckedTables& tables);
void CheckActivityTables(CheckedTables& tables);
void CheckShopTable(CheckedTables& tables);
void CheckGuideTables(CheckedTables& tables);

} // namespace Quorvane

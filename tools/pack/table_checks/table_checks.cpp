/*
 * Registers a pack step that runs the table rules on each configuration bundle and reports what
 * they find as pack errors.
 */
#include "pack/table_checks/table_checks.h"

namespace Quorvane {
namespace {

void CheckTables(Pack& pack) {
    for (const auto& [folder, sources] : pack.configurations) {
        for (const TableProblem& problem : FindTableProblems(sources))
            pack.Error(problem.place, problem.reason);
    }
}

} // namespace

REGISTER_PACK_STEP(Check, CheckTables);

std::vector<TableProblem> FindTableProblems(const TableSet& sources) {
    // The areas add to one CheckedTables, so its problems are read only after the last area has
    // run.
    CheckedTables tables(sources);
    CheckConfigTable(tables);
    CheckHallTables(tables);
    CheckStoneTables(tables);
    CheckRewardTables(tables);
    CheckGardenTables(tables);
    CheckActivityTables(tables);
    CheckShopTable(tables);
    CheckGuideTables(tables);
    return tables.Problems();
}

} // namespace Quorvane

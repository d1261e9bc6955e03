#pragma once

#include <vector>

#include "foundation/tables/table_data.h"
#include "foundation/tables/table_list.h"

namespace Quorvane {

/// Loads the game's design data. For each table it has a pair such as `GetPBoothData()` and `GetPBoothByKey(id)`,
/// for which `Rows<PBooth>()` and `FindRow<PBooth>(id)` are short.
class TableManager final : public Singleton<TableManager> {
public:
    /// Throws, naming the table, at the first one that is missing or malformed.
    void LoadTableData();

#define DECLARE_GETTERS(Row)                                               \
    const std::vector<Row>& Get##Row##Data() const { return Rows<Row>(); } \
    const Row* Get##Row##ByKey(int id) const { return FindRow<Row>(id); }
    FOR_EACH_TABLE(DECLARE_GETTERS)
#undef DECLARE_GETTERS
};

} // namespace Quorvane

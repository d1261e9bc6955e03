/*
 * Fills every listed table in list order, each under the name that TableName derives from its row
 * type.
 */
#include "foundation/tables/table_manager.h"

#include "platform/core/text.h"

namespace Quorvane {

std::string TableName(std::string_view rowType) {
    return "cfg_" + ToLower(rowType);
}

void TableManager::LoadTableData() {
#define LOAD_TABLE(Row) TableData<Row>::Instance().LoadData(TableName(#Row));
    FOR_EACH_TABLE(LOAD_TABLE)
#undef LOAD_TABLE
}

} // namespace Quorvane

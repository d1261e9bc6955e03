#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/bases/singleton.h"
#include "platform/core/json.h"

namespace Quorvane {

/// The text of a table in the configuration bundle that the publisher's A/B value picks. Throws when it is missing.
std::string ReadTableText(const std::string& tableName);

[[noreturn]] void ThrowBadTable(const std::string& tableName, const JsonError& error);
[[noreturn]] void ThrowMissingRow(const std::type_info& rowType, int id);

/// One configuration table. It is loaded once and its rows never move, so pointers to them can be kept.
template <class Row>
class TableData final : public Singleton<TableData<Row>> {
public:
    /// Throws, naming the table, when it is missing or malformed.
    void LoadData(const std::string& tableName) {
        try {
            LoadText(ReadTableText(tableName));
        } catch (const JsonError& error) {
            ThrowBadTable(tableName, error);
        }
    }

    /// Takes the rows from a JSON array. Of two rows with one id, both are listed and the later is found.
    void LoadText(std::string_view json) {
        mTableDataDict.clear();
        FromJson(json, mTableDataList);
        for (const Row& row : mTableDataList)
            mTableDataDict[row.id] = &row;
    }

    const std::vector<Row>& GetDataList() const { return mTableDataList; }

    const Row* GetDataByKey(int id) const {
        const auto found = mTableDataDict.find(id);
        return found != mTableDataDict.end() ? found->second : nullptr;
    }

private:
    std::vector<Row> mTableDataList;
    std::unordered_map<int, const Row*> mTableDataDict;
};

/// Every row of a table, in the file's order: `for (const PBooth& booth : Rows<PBooth>())`.
template <class Row>
const std::vector<Row>& Rows() {
    return TableData<Row>::Instance().GetDataList();
}

/// The row with this id, or null.
template <class Row>
const Row* FindRow(int id) {
    return TableData<Row>::Instance().GetDataByKey(id);
}

/// The row with this id. Throws when there is none.
template <class Row>
const Row& GetRow(int id) {
    if (const Row* row = FindRow<Row>(id))
        return *row;
    ThrowMissingRow(typeid(Row), id);
}

} // namespace Quorvane

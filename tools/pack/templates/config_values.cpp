/*
 * Works out which configuration values are the same in all bundles: the first bundle's values are
 * the start, and each further bundle strikes out those that it lacks or gives differently.
 */
#include "pack/templates/config_values.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Quorvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kConfigTable = "cfg_pconfig";

Values ConfigOf(const TableSet& tables) {
    Values values;
    const auto rows = tables.find(kConfigTable);
    if (rows == tables.end())
        return values;
    for (const TableRow& row : rows->second) {
        const Json cells = Json::parse(row.json);
        const Json key = cells.value("key", Json());
        const Json value = cells.value("value", Json());
        // Rows without a string key and a string value are left out, and of two rows with one key
        // the later wins.
        if (key.is_string() && value.is_string())
            values[key.get<std::string>()] = value.get<std::string>();
    }
    return values;
}

} // namespace

Values SharedConfigValues(const Pack& pack) {
    std::optional<Values> shared;
    for (const auto& [folder, tables] : pack.configurations) {
        const Values values = ConfigOf(tables);
        if (!shared) {
            shared = values;
            continue;
        }
        // With a=1, b=2 in the first bundle and a=1, b=3 in the next, only a is left.
        std::erase_if(*shared, [&values](const auto& entry) {
            const auto other = values.find(entry.first);
            return other == values.end() || other->second != entry.second;
        });
    }
    return shared.value_or(Values());
}

} // namespace Quorvane

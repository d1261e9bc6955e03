/*
 * Looks up PConfig values by key as text, and converts them to numbers on request.
 */
#include "foundation/tables/config.h"

#include "foundation/records/common_rows.h"
#include "foundation/tables/table_data.h"
#include "platform/core/text.h"

namespace Quorvane {

const std::string& Util::GetPConfigByKey(std::string_view key) {
    const std::vector<PConfig>& rows = Rows<PConfig>();
    // Counting first tells a missing key and a repeated one apart from a valid one; afterwards
    // `find` cannot return the end.
    if (std::ranges::count(rows, key, &PConfig::key) != 1)
        throw std::out_of_range("cfg_pconfig must have exactly one row with the key " + std::string(key));
    return std::ranges::find(rows, key, &PConfig::key)->value;
}

int ConfigInt(std::string_view key) {
    return ParseInt(Util::GetPConfigByKey(key));
}

float ConfigFloat(std::string_view key) {
    return ParseFloat(Util::GetPConfigByKey(key));
}

} // namespace Quorvane

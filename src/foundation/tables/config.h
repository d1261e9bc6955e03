#pragma once

#include <string>
#include <string_view>

#include "foundation/const.h"

// The tuning constants of the PConfig table. A key that is missing or set twice, or a value that is not the number
// asked for, throws: there are no defaults. Each call walks the table, so keep what is needed in every frame.
namespace Quorvane {

namespace Util {

const std::string& GetPConfigByKey(std::string_view key);

} // namespace Util

int ConfigInt(std::string_view key);
float ConfigFloat(std::string_view key);

} // namespace Quorvane

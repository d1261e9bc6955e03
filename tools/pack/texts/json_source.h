#pragma once

#include <string>
#include <vector>

#include "pack/pack.h"

namespace Quorvane {

/// One value of a file's outer array, or one `"key": value` of its outer object, as it was written.
struct JsonItem {
    std::string text;
    SourcePlace place;
};

/// Throws a `ContentError` when the file is not JSON or does not start with the `opening` bracket.
std::vector<JsonItem> ReadJsonItems(const Pack& pack, const std::string& file, char opening);

} // namespace Quorvane

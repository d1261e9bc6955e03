/*
 * Cuts a JSON file into its top-level items, each with its source text and place. The full parse
 * only proves the text valid, which EndOfItem relies on, as it scans without an end check.
 */
#include "pack/texts/json_source.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "pack/source/line_index.h"

namespace Quorvane {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

/// Where the comma or closing bracket after the item at `at` is. The text is known to be JSON.
size_t EndOfItem(std::string_view text, size_t at) {
    // Brackets and commas inside strings do not count, and a backslash there skips the next
    // character. In "[1,2],3" the depth goes to 1 and back to 0, so the second comma ends the
    // item.
    int depth = 0;
    for (bool inText = false;; ++at) {
        const char letter = text[at];
        if (letter == '"')
            inText = !inText;
        else if (inText)
            at += letter == '\\' ? 1 : 0;
        else if (letter == '{' || letter == '[')
            ++depth;
        else if ((letter == ',' && depth == 0) || ((letter == '}' || letter == ']') && depth-- == 0))
            return at;
    }
}

} // namespace

std::vector<JsonItem> ReadJsonItems(const Pack& pack, const std::string& file, char opening) {
    const std::string text = pack.Read(file);
    const LineIndex lines(file, text);
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1.
        throw ContentError(lines.PlaceOf(error.byte - 1), error.what());
    }
    size_t at = text.find_first_not_of(kSpaces);
    if (text[at] != opening)
        throw ContentError(lines.PlaceOf(at), fmt::format("the file must start with {}", opening));

    std::vector<JsonItem> items;
    do {
        const size_t start = text.find_first_not_of(kSpaces, at + 1);
        at = EndOfItem(text, start);
        // In an empty list the first thing found is the closing bracket, so nothing is added.
        if (at > start)
            items.push_back({text.substr(start, at - start), lines.PlaceOf(start)});
    } while (text[at] == ',');
    return items;
}

} // namespace Quorvane

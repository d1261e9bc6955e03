#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the JSON parser cannot take, brought within its reach before it parses.
namespace Quorvane {

/// The text with every number beyond the range of a double made the largest double of its sign, which the parser
/// would refuse and with it the whole text, and every text (a string value, as written between its quotes) longer
/// than `longestText` bytes cut to at most that, so that it is never built whole. Each change is described in
/// `changes`.
/// Nothing when nothing needed changing; a text that is no JSON is left for the parser to refuse.
std::optional<std::string> BroughtWithinReach(std::string_view json, size_t longestText,
                                              std::vector<std::string>& changes);

} // namespace Quorvane

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// The parameters, loop variables and palette entries that `$name` can stand for at some point of a source file.
using Values = std::map<std::string, std::string, std::less<>>;

/// The text with every `$name` and `$(expression)` replaced. Throws std::runtime_error on a mistake in one.
std::string Substitute(std::string_view text, const Values& values);

/// False for an empty text, "0" and "false".
bool IsTrue(std::string_view value);

/// The numbers of a text, separated by white space. Throws std::runtime_error on anything else.
std::vector<float> NumbersOf(std::string_view text);

} // namespace Quorvane

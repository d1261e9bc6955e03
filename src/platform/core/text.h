#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// Texts are UTF-8. Nothing here depends on the system's locale.
namespace Quorvane {

/// Every piece between separators, empty ones too: an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// As `Split`, without the empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

/// The runs of characters between blanks.
std::vector<std::string> SplitWords(std::string_view text);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

class ParseError : public std::invalid_argument {
public:
    ParseError(std::string_view text, std::string_view expected);
};

// Numbers may have blanks around them and a sign. `Parse...` throws `ParseError` where `TryParse...` gives nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// "1,2,3" as whole numbers; empty pieces are skipped.
std::vector<int> ParseInts(std::string_view text, char separator);

/// "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> TryParseColor(std::string_view text);

} // namespace Quorvane

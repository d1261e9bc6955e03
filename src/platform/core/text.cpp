/*
 * Cuts, compares, converts and parses text, mostly through views that are shortened from the front
 * as they are read. The number functions all go through `TryParse`, which accepts a text only as a
 * whole, and `Parse` turns its empty result into an exception. Decoding replaces malformed bytes
 * instead of failing, so it gives a result for any input.
 */
#include "platform/core/text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>

namespace Quorvane {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

char LowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped here. In "+-5" it stays, which makes the
    // parse fail rather than give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects numbers out of range, leftovers as in "12x", and the "inf" and "nan" that
    // `from_chars` reads for real types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text) {
    const std::optional<Number> value = TryParse<Number>(text);
    if (!value)
        throw ParseError(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    return *value;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length in bytes: 0xC3 is 11000011, so 2. None means ASCII, and
    // a single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;

    // Keeps the lead byte's payload. For 0xC3 0xA9 the mask is 0x1F, leaving 3, and the loop makes
    // 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it is read next as the start of a
        // character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A character written in more bytes than it needs is refused: 0xC0 0x80 would give 0, below
    // the 0x80 at which two bytes begin.
    static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= kSmallestOfLength[length] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : kReplacementCharacter;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // The text starts with the word just stored, so that word's size is what to cut off. Trimming
    // before each test ends the loop at trailing blanks.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // With nothing but blanks `first` lies past the end, where `substr` would throw.
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 without shortening the text and would loop forever, so it
    // replaces nothing. Replacements are not searched again: "aaa" with "aa" made "b" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Only A to Z change, so the bytes of longer UTF-8 characters stay as they are.
    std::ranges::transform(lower, lower.begin(), LowerCase);
    return lower;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerCase, LowerCase);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    static constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Each limit passed adds a byte: 0xE9 has one trailing byte, so the lead is 0xC0 | 3 and
        // the next is 0x80 | 0x29.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeadMarks[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

ParseError::ParseError(std::string_view text, std::string_view expected)
    : std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected)) {}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::vector<int> ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Only pieces with no characters are skipped; one made of blanks reaches `ParseInt` and
    // throws.
    for (const std::string& piece : SplitNonEmpty(text, separator))
        numbers.push_back(ParseInt(piece));
    return numbers;
}

std::optional<Color> TryParseColor(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // Each digit is doubled, so "#F80" becomes FF8800, and the next step adds full opacity.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end refuses a text with any character that is not a hexadecimal digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    // The lowest byte is the opacity: "#FF880080" gives the colour 0xFF8800 at 128/255.
    return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

} // namespace Quorvane

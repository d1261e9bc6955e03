#include "platform/core/json_reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace Quorvane {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kNumberCharacters = "0123456789+-.eE";
constexpr std::string_view kLargestDouble = "1.7976931348623157e308";
/// How much of a long number a change quotes.
constexpr size_t kQuotedDigits = 24;

struct Change {
    size_t at = 0;
    size_t length = 0; ///< Of what is replaced.
    std::string with;
};

/// The written exponent of a number, held to a range where sums with it cannot overflow.
long long WrittenExponent(std::string_view number) {
    const size_t e = number.find_first_of("eE");
    if (e == kNone)
        return 0;
    std::string_view digits = number.substr(e + 1);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    constexpr long long kFarthest = std::numeric_limits<long long>::max() / 4;
    long long exponent = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec == std::errc::result_out_of_range)
        exponent = kFarthest;
    exponent = std::min(exponent, kFarthest);
    return negative ? -exponent : exponent;
}

/// The power of ten of a number's first digit that is not 0: 999 for "1e999", -2 for "0.05". The lowest for 0.
long long LeadingPowerOfTen(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == kNone)
        return std::numeric_limits<long long>::min();
    const long long place =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return place + WrittenExponent(number);
}

/// Whether a well-formed JSON number is beyond the largest double, rather than within it or nearer 0 than the least.
bool IsBeyondADouble(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc::result_out_of_range && end == number.data() + number.size() &&
           LeadingPowerOfTen(number.starts_with('-') ? number.substr(1) : number) >= 0;
}

/// The bytes of the character or escape that begins at `at`, so that a cut never splits one. A pair of escapes that
/// together make one character beyond the 16-bit plane counts as one.
size_t CharacterLength(std::string_view text, size_t at) {
    const unsigned char first = static_cast<unsigned char>(text[at]);
    if (first == '\\') {
        constexpr size_t kEscapedCode = 6; // \uXXXX
        const std::string_view rest = text.substr(at);
        if (!rest.starts_with("\\u"))
            return 2;
        const bool highSurrogate = rest.size() >= kEscapedCode && (rest[2] == 'd' || rest[2] == 'D') &&
                                   std::string_view("89abAB").find(rest[3]) != kNone;
        return highSurrogate && rest.substr(kEscapedCode).starts_with("\\u") ? 2 * kEscapedCode : kEscapedCode;
    }
    if (first >= 0xF0)
        return 4;
    if (first >= 0xE0)
        return 3;
    return first >= 0xC0 ? 2 : 1;
}

/// Where a text that begins at `start` must end to hold at most `longest` bytes of whole characters.
size_t CutEnd(std::string_view json, size_t start, size_t longest) {
    size_t end = start;
    while (true) {
        const size_t next = end + CharacterLength(json, end);
        if (next - start > longest)
            return end;
        end = next;
    }
}

/// The end of the text whose opening quote is at `quote`, at its closing quote; `kNone` when it never closes.
size_t TextEnd(std::string_view json, size_t quote) {
    size_t at = quote + 1;
    while (true) {
        at = json.find_first_of("\"\\", at);
        if (at == kNone || json[at] == '"')
            return at;
        at += 2;
    }
}

/// Whether the text that ends at `closingQuote` names a member rather than being a value. A name is left whole: one
/// that is too long names no field anyway.
bool IsMemberName(std::string_view json, size_t closingQuote) {
    const size_t next = json.find_first_not_of(" \t\r\n", closingQuote + 1);
    return next != kNone && json[next] == ':';
}

std::string Quoted(std::string_view number) {
    if (number.size() <= kQuotedDigits)
        return std::string(number);
    return fmt::format("{}… ({} characters)", number.substr(0, kQuotedDigits), number.size());
}

std::vector<Change> ChangesNeeded(std::string_view json, size_t longestText, std::vector<std::string>& described) {
    std::vector<Change> changes;
    size_t at = 0;
    while (at < json.size()) {
        const char character = json[at];
        if (character == '"') {
            const size_t start = at + 1;
            const size_t end = TextEnd(json, at);
            if (end == kNone)
                break;
            if (end - start > longestText && !IsMemberName(json, end)) {
                const size_t cut = CutEnd(json, start, longestText);
                described.push_back(
                    fmt::format("at byte {}: a text of {} bytes is cut to {}", at, end - start, cut - start));
                changes.push_back({cut, end - cut, {}});
            }
            at = end + 1;
        } else if (character == '-' || (character >= '0' && character <= '9')) {
            const size_t end = std::min(json.find_first_not_of(kNumberCharacters, at), json.size());
            const std::string_view number = json.substr(at, end - at);
            if (IsBeyondADouble(number)) {
                const std::string largest = fmt::format("{}{}", number.starts_with('-') ? "-" : "", kLargestDouble);
                described.push_back(fmt::format("at byte {}: {} is too large for any number, taken as {}", at,
                                                Quoted(number), largest));
                changes.push_back({at, number.size(), largest});
            }
            at = end;
        } else {
            ++at;
        }
    }
    return changes;
}

} // namespace

std::optional<std::string> BroughtWithinReach(std::string_view json, size_t longestText,
                                              std::vector<std::string>& changes) {
    const std::vector<Change> needed = ChangesNeeded(json, longestText, changes);
    if (needed.empty())
        return std::nullopt;
    std::string changed;
    size_t from = 0;
    for (const Change& change : needed) {
        changed.append(json.substr(from, change.at - from)).append(change.with);
        from = change.at + change.length;
    }
    changed.append(json.substr(from));
    return changed;
}

} // namespace Quorvane

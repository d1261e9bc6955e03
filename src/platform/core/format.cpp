#include "platform/core/format.h"

#include <fmt/format.h>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

struct NumberStyle {
    size_t leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool separatesThousands = false;
    bool isPercent = false;
};

NumberStyle StyleOfLetter(char letter, std::optional<int> digits) {
    const int decimals = digits.value_or(2);
    if (letter == 'd')
        return {.leastWholeDigits = static_cast<size_t>(digits.value_or(1))};
    return {1, decimals, decimals, letter == 'n', letter == 'p'};
}

NumberStyle StyleOfDigitPattern(std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(whole.size());
    const int required = static_cast<int>(std::ranges::count(decimals, '0'));
    const int optional = static_cast<int>(std::ranges::count(decimals, '#'));
    return {static_cast<size_t>(std::ranges::count(whole, '0')), required, required + optional, Contains(whole, ","),
            pattern.ends_with('%')};
}

NumberStyle StyleOf(std::string_view pattern) {
    const std::string letter = ToLower(pattern.substr(0, 1));
    if (Contains("dfnp", letter))
        return StyleOfLetter(letter.front(), TryParseInt(pattern.substr(1)));
    if (pattern.find_first_not_of("0#.,%") != std::string_view::npos)
        throw ParseError(pattern, "a number format");
    return StyleOfDigitPattern(pattern);
}

std::string FormatNumber(double value, const NumberStyle& style) {
    // The nudge keeps a decimal half, such as 1.005, from being rounded down because binary cannot hold it.
    constexpr double kNudge = 1 + 1e-14;
    const int shift = style.mostDecimals + (style.isPercent ? 2 : 0);
    const double units = std::round(std::abs(value) * std::pow(10.0, shift) * kNudge);
    const std::string digits = fmt::format("{:0{}.0f}", units, style.mostDecimals + 1);

    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (static_cast<int>(decimals.size()) > style.leastDecimals && decimals.ends_with('0'))
        decimals.pop_back();
    if (whole == "0")
        whole.clear();
    if (whole.size() < style.leastWholeDigits)
        whole.insert(0, style.leastWholeDigits - whole.size(), '0');
    for (int at = static_cast<int>(whole.size()) - 3; style.separatesThousands && at > 0; at -= 3)
        whole.insert(at, ",");

    const std::string_view sign = value < 0 && units > 0 ? "-" : "";
    return fmt::format("{}{}{}{}{}", sign, whole, decimals.empty() ? "" : ".", decimals, style.isPercent ? "%" : "");
}

std::string FillItem(std::string_view item, std::initializer_list<FormatArg> args) {
    const size_t colon = item.find(':');
    const auto index = static_cast<size_t>(ParseInt(item.substr(0, colon)));
    if (index >= args.size())
        throw std::out_of_range(fmt::format("the format asks for value {} of {}", index, args.size()));
    return args.begin()[index].ToString(colon == std::string_view::npos ? "" : item.substr(colon + 1));
}

} // namespace

// A float carries seven decimal digits; widening it unrounded would print 0.1 as 0.10000000149.
FormatArg::FormatArg(float value) : value_(std::isfinite(value) ? ParseDouble(fmt::format("{:.7g}", value)) : 0.0) {}

std::string FormatArg::ToString(std::string_view pattern) const {
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* moment = std::get_if<DateTime>(&value_))
        return pattern.empty() ? moment->ToString() : moment->ToString(pattern);
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return pattern.empty() ? fmt::to_string(*whole) : FormatNumber(static_cast<double>(*whole), StyleOf(pattern));
    const double real = std::get<double>(value_);
    return pattern.empty() ? fmt::format("{:.15g}", real) : FormatNumber(real, StyleOf(pattern));
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        size_t length = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            length = 2;
        } else if (rest.starts_with('{')) {
            const size_t close = rest.find('}');
            if (close == std::string_view::npos)
                throw ParseError(format, "a format");
            text += FillItem(rest.substr(1, close - 1), args);
            length = close + 1;
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

} // namespace Quorvane

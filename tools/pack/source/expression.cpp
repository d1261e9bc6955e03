/*
 * Replaces the `$` references and expressions in a text by their values, in a single pass from
 * left to right and without a syntax tree. Run copies plain text up to the next dollar sign;
 * AfterDollar then reads a name, or a bracketed expression through Choice, Operation and Operand,
 * from the loosest binding to the tightest. They share one view of the unread text, which shrinks
 * as pieces are taken. Values pass between them as texts, so Apply reads numbers out of its
 * operands and TextOf writes results back. Mistakes surface as std::runtime_error.
 */
#include "pack/source/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsNameLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_' || IsDigit(letter);
}

// The whole text must be one finite number. from_chars stops at the first letter it cannot use, so
// "12px" is refused by the check on its end. It also reads "inf" and "nan", which the last check
// turns away, and it takes neither leading space nor a plus sign.
std::optional<double> AsNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double NumberIn(std::string_view text) {
    if (const auto number = AsNumber(text))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

/// Without exponent or rounding dust, which not every reader of the result would take.
std::string TextOf(double number) {
    // Division by zero, the root of a negative number and overflow are caught here; Calculate and
    // Call return such results unchecked.
    if (!std::isfinite(number))
        throw std::runtime_error("the arithmetic has no result");
    std::string text = fmt::format("{:.6f}", number);
    // Six decimals are always printed, so the stripping stops at the point at the latest: 100 goes
    // from "100.000000" to "100." and then "100", while 0.5 ends as "0.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative number such as -0.0000001 is printed as "-0.000000" and arrives here as
    // "-0".
    return text == "-0" ? "0" : text;
}

/// Mixes "#RRGGBB" or "#RRGGBBAA" with white, or with black for a negative percentage.
std::string Shade(const std::string& colour, double percent) {
    constexpr size_t kOpaqueLength = 7;
    if (colour.size() < kOpaqueLength || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #RRGGBB", colour));
    const double target = percent > 0 ? 255 : 0;
    // Beyond 100 percent the colour stays at pure white or black. Without the limit a channel
    // could leave 0 to 255 and need more than two digits.
    const double share = std::min(std::abs(percent) / 100, 1.0);
    std::string shaded = "#";
    // Every channel moves by the same share: "#808080" at 50 gives 191.5, rounded to 192, so
    // "#C0C0C0"; at -50 it gives 64, so "#404040".
    for (size_t at = 1; at < kOpaqueLength; at += 2) {
        const double channel = std::stoi(colour.substr(at, 2), nullptr, 16);
        shaded += fmt::format("{:02X}", std::lround(std::lerp(channel, target, share)));
    }
    // Alpha digits, if there are any, are passed on untouched.
    return shaded + colour.substr(kOpaqueLength);
}

/// The same scattered number from 0 to 1 for the same seed, on every machine.
double Scatter(double seed) {
    // The seed counts in thousandths, so 1 and 1.0001 give the same number. From here on the
    // arithmetic is on unsigned integers, which wrap the same way everywhere.
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x632BE59BD9B4E019;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ (bits >> 29)) * 0xD1342543DE82EF95;
    // The top 24 of the 64 bits, divided by 2 to the power of 24, can give 0 but never quite 1.
    return static_cast<double>(bits >> 40) / (1 << 24);
}

// Needs at least one argument, which Arguments ensures by reading a value before it looks for a
// comma. Only min and max look past the first. Angles are in degrees, so sin(30) is 0.5.
double Call(std::string_view function, const std::vector<double>& arguments) {
    const double x = arguments.front();
    if (function == "min")
        return std::ranges::min(arguments);
    if (function == "max")
        return std::ranges::max(arguments);
    if (function == "floor")
        return std::floor(x);
    if (function == "abs")
        return std::abs(x);
    if (function == "sqrt")
        return std::sqrt(x);
    if (function == "sin")
        return std::sin(x * kRadiansPerDegree);
    if (function == "cos")
        return std::cos(x * kRadiansPerDegree);
    if (function == "rand")
        return Scatter(x);
    throw std::runtime_error(fmt::format("unknown function {}()", function));
}

// The first character is enough to tell the operators apart, since Apply has already dealt with
// ||, &&, == and !=. What is left for the default case is > and >=. Comparisons give 1 or 0.
double Calculate(std::string_view operation, double a, double b) {
    switch (operation.front()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    case '%':
        return std::fmod(a, b);
    case '<':
        return operation == "<" ? a < b : a <= b;
    default:
        return operation == ">" ? a > b : a >= b;
    }
}

// Both operands are evaluated before this runs, so a mistake on the right of || is reported even
// if the left side is true.
std::string Apply(std::string_view operation, const std::string& a, const std::string& b) {
    if (operation == "||")
        return TextOf(IsTrue(a) || IsTrue(b));
    if (operation == "&&")
        return TextOf(IsTrue(a) && IsTrue(b));
    if (operation == "==" || operation == "!=") {
        // Equal as texts or as numbers, so "1.0" equals "1". The test in the middle is needed
        // because two texts that are not numbers both give an empty optional, and those compare
        // equal: "red" would equal "blue".
        const bool equal = a == b || (AsNumber(a) && AsNumber(a) == AsNumber(b));
        return TextOf(equal == (operation == "=="));
    }
    // Calculating from 0 turns the operator into a sign: + 20 lightens a colour by 20 percent and
    // - 20 darkens it.
    if (a.starts_with('#') && (operation == "+" || operation == "-"))
        return Shade(a, Calculate(operation, 0, NumberIn(b)));
    return TextOf(Calculate(operation, NumberIn(a), NumberIn(b)));
}

/// Walks one text, evaluating as it reads. Every value is a text; the operators read numbers out of them.
class Substitution {
public:
    Substitution(std::string_view text, const Values& values) : rest_(text), values_(values) {}

    std::string Run() {
        std::string result;
        for (size_t sign = rest_.find('$'); sign != rest_.npos; sign = rest_.find('$')) {
            result += rest_.substr(0, sign);
            rest_.remove_prefix(sign + 1);
            // A value is appended without being read again, so a dollar sign inside it stays as it
            // is.
            result += AfterDollar();
        }
        return result += rest_;
    }

private:
    struct Operator {
        std::string_view sign;
        int rank;
    };
    // The search takes the first sign that matches, so <= and >= must stand before < and >. A
    // higher rank binds tighter.
    static constexpr std::array<Operator, 13> kOperators{{{"||", 1},
                                                          {"&&", 2},
                                                          {"==", 3},
                                                          {"!=", 3},
                                                          {"<=", 3},
                                                          {">=", 3},
                                                          {"<", 3},
                                                          {">", 3},
                                                          {"+", 4},
                                                          {"-", 4},
                                                          {"*", 5},
                                                          {"/", 5},
                                                          {"%", 5}}};

    // Starts just behind a dollar sign. A second one stands for a plain dollar sign. A bare name
    // ends at the first character that is no name letter, so "$ink.png" is the value of ink
    // followed by ".png".
    std::string AfterDollar() {
        if (rest_.starts_with('$')) {
            rest_.remove_prefix(1);
            return "$";
        }
        if (!rest_.starts_with('('))
            return Lookup(TakeWhile(IsNameLetter));
        Expect("(");
        std::string value = Choice();
        // The number of digits after the colon sets the least width, and the value is rounded to
        // an integer: $(7:000) gives "007".
        if (Take(":"))
            value = fmt::format("{:0{}}", std::lround(NumberIn(value)), TakeWhile(IsDigit).size());
        Expect(")");
        return value;
    }

    // Both branches are evaluated, because reading them is what moves past them; a mistake in the
    // branch not taken still throws. The last branch is a Choice again, so conditions can be
    // chained without brackets.
    std::string Choice() {
        const std::string condition = Operation(1);
        if (!Take("?"))
            return condition;
        const std::string whenTrue = Choice();
        Expect(":");
        const std::string whenFalse = Choice();
        return IsTrue(condition) ? whenTrue : whenFalse;
    }

    // Takes operators of at least the given rank. The right side is read one rank higher, which
    // groups equal ranks from the left: in 10 - 4 - 3 the right side is 4 alone, since the next
    // minus has rank 4 where 5 is asked for, so the value is 6 and then 3. In 2 + 3 * 4 the
    // product has rank 5 and becomes the right side.
    std::string Operation(int lowestRank) {
        std::string value = Operand();
        while (true) {
            SkipSpaces();
            const auto next =
                std::ranges::find_if(kOperators, [&](auto& each) { return rest_.starts_with(each.sign); });
            if (next == kOperators.end() || next->rank < lowestRank)
                return value;
            Expect(next->sign);
            value = Apply(next->sign, value, Operation(next->rank + 1));
        }
    }

    // Prefixes apply to the next operand alone, so -2 + 5 is 3. A word may contain dots, which
    // serves both 1.5 and dotted names. Before an opening bracket it is a function, otherwise a
    // name to look up.
    std::string Operand() {
        if (Take("-"))
            return TextOf(-NumberIn(Operand()));
        if (Take("!"))
            return TextOf(!IsTrue(Operand()));
        if (Take("$"))
            return AfterDollar();
        if (Take("#"))
            return "#" + TakeWhile(IsNameLetter);
        // Spaces right after the opening quote are kept, since TakeWhile does not skip them as
        // Take does.
        if (Take("'"))
            return Closed(TakeWhile([](char letter) { return letter != '\''; }), "'");
        if (Take("("))
            return Closed(Choice(), ")");
        const std::string word = TakeWhile([](char letter) { return IsNameLetter(letter) || letter == '.'; });
        if (!word.empty() && (IsDigit(word.front()) || word.front() == '.'))
            return TextOf(NumberIn(word));
        if (word == "true" || word == "false")
            return word;
        return Take("(") ? TextOf(Call(word, Arguments())) : Lookup(word);
    }

    // The caller has taken the opening bracket. Empty brackets end in the error of Lookup, as
    // there is no value to read.
    std::vector<double> Arguments() {
        std::vector<double> arguments;
        do {
            arguments.push_back(NumberIn(Choice()));
        } while (Take(","));
        Expect(")");
        return arguments;
    }

    // An empty name means that nothing usable stood where a value was due, as in "$(2 + )".
    std::string Lookup(const std::string& name) const {
        if (name.empty())
            throw std::runtime_error(fmt::format("expected a value before \"{}\"", rest_));
        const auto found = values_.find(name);
        if (found == values_.end())
            throw std::runtime_error(fmt::format("unknown value ${}", name));
        return found->second;
    }

    std::string Closed(std::string value, std::string_view closing) {
        Expect(closing);
        return value;
    }

    std::string TakeWhile(bool (*belongs)(char)) {
        const std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // If only spaces are left, the search gives npos and the minimum removes the whole rest.
    void SkipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size())); }

    // Skips spaces even when the sign does not follow, so a failed attempt leaves the text at the
    // start of the next piece.
    bool Take(std::string_view sign) {
        SkipSpaces();
        if (!rest_.starts_with(sign))
            return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void Expect(std::string_view sign) {
        if (!Take(sign))
            throw std::runtime_error(fmt::format("expected {} before \"{}\"", sign, rest_));
    }

    // What is still unread. It only ever loses its front; no step goes back.
    std::string_view rest_;
    const Values& values_;
};

} // namespace

std::string Substitute(std::string_view text, const Values& values) {
    return Substitution(text, values).Run();
}

bool IsTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

std::vector<float> NumbersOf(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text))
        numbers.push_back(static_cast<float>(NumberIn(word)));
    return numbers;
}

} // namespace Quorvane

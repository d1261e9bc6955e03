/*
 * Keeps an animator's named numbers and judges written conditions against them. FromText cuts the
 * text at semicolons and ReadTest turns each part into a kind, a parameter name and a figure.
 * Holds then looks the parameters up by name at each call, so a condition keeps no state between
 * calls.
 */
#include "platform/animation/clip_condition.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/text.h"

namespace Quorvane {

float AnimationParameters::Get(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

bool AnimationParameters::Set(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    // A new parameter starts at 0, so setting an unknown name to 0 adds it and still reports no
    // change.
    Parameter& parameter =
        found != parameters_.end() ? *found : parameters_.emplace_back(Parameter{std::string(name), 0});
    return std::exchange(parameter.value, value) != value;
}

ClipCondition ClipCondition::FromText(std::string_view text) {
    ClipCondition condition;
    for (const std::string& test : SplitNonEmpty(text, ';'))
        condition.tests_.push_back(ReadTest(Trim(test)));
    return condition;
}

ClipCondition::Test ClipCondition::ReadTest(std::string_view text) {
    if (text == "facing left" || text == "facing right")
        return {Kind::FacingX, {}, text == "facing left" ? -1.0f : 1.0f};
    if (text == "facing down" || text == "facing up")
        return {Kind::FacingY, {}, text == "facing down" ? -1.0f : 1.0f};

    // "!=" must come before "=", or "State != 2" would be cut at the "=" and test a parameter
    // called "State !".
    constexpr std::pair<std::string_view, Kind> kSigns[] = {
        {"!=", Kind::Unequal}, {">", Kind::Above}, {"<", Kind::Below}, {"=", Kind::Equal}};
    for (const auto& [sign, kind] : kSigns) {
        if (const size_t at = text.find(sign); at != std::string_view::npos)
            return {kind, std::string(Trim(text.substr(0, at))), ParseFloat(text.substr(at + sign.size()))};
    }

    if (SplitWords(text).size() != 1)
        throw ParseError(text, "a test of a parameter");
    if (text.starts_with('!'))
        return {Kind::Equal, std::string(text.substr(1)), 0};
    // A bare name asks for anything but 0, and "!" before it asks for exactly 0.
    return {Kind::Unequal, std::string(text), 0};
}

bool ClipCondition::Test::Holds(const AnimationParameters& parameters) const {
    switch (kind) {
    case Kind::Equal:
        return parameters.Get(parameter) == value;
    case Kind::Unequal:
        return parameters.Get(parameter) != value;
    case Kind::Above:
        return parameters.Get(parameter) > value;
    case Kind::Below:
        return parameters.Get(parameter) < value;
    case Kind::FacingX:
    case Kind::FacingY:
        break;
    }
    // Sideways has the wider share, so that a walk along a diagonal, the commonest slope on a grid, does not flicker.
    constexpr float kSidewaysBias = 1.2f;
    // With LookX and LookY both 1, x becomes 1.2: "facing right" holds as 1.2 > 1, and "facing up"
    // fails as 1 > 1.2 is false. The strict signs make all four directions fail at 0, 0.
    const float x = parameters.Get("LookX") * kSidewaysBias;
    const float y = parameters.Get("LookY");
    return kind == Kind::FacingX ? x * value > std::abs(y) : y * value > std::abs(x);
}

bool ClipCondition::Holds(const AnimationParameters& parameters) const {
    // The check for emptiness is needed because all_of is true for an empty list.
    return !tests_.empty() && std::ranges::all_of(tests_, [&](const Test& test) { return test.Holds(parameters); });
}

} // namespace Quorvane

/*
 * Reads written keys into a curve and gives its value at any time. Parse reads each key, fills in
 * missing eases and times, checks the order and only then finds slopes, which need every time to
 * be known. At picks the two keys around a time and goes between them by the later key's ease, or
 * along the slopes when it has none. Values are four numbers wide whatever the format, so one
 * formula serves them all.
 */
#include "platform/animation/key_curve.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

using Words = std::vector<std::string>;

std::optional<Vec4> ValueOfNumbers(const std::vector<float>& numbers, KeyFormat format) {
    const size_t count = numbers.size();
    if (count < 1 || count > 3)
        return std::nullopt;
    // Fills the numbers left out. For Scale, "2" gives 2, 2, 2 while "2 3" gives 2, 3, 1.
    const auto padded = [&](float missing, float fourth) {
        return Vec4(numbers[0], count > 1 ? numbers[1] : missing, count > 2 ? numbers[2] : missing, fourth);
    };
    switch (format) {
    case KeyFormat::Position:
    case KeyFormat::Offset:
        if (count > 1)
            return padded(0, format == KeyFormat::Offset ? 1 : 0);
        break;
    case KeyFormat::Rotation:
        if (count != 2)
            return count == 1 ? Vec4(0, 0, numbers[0], 0) : padded(0, 0);
        break;
    case KeyFormat::Scale:
        return padded(count == 1 ? numbers[0] : 1, 0);
    case KeyFormat::Number:
    case KeyFormat::Switch:
        if (count == 1)
            return padded(0, 0);
        break;
    case KeyFormat::Colour:
        break;
    }
    return std::nullopt;
}

std::optional<Vec4> ParseValue(const Words& words, KeyFormat format) {
    // No offset and a full share of the rest position, which is the rest position itself.
    if (words.size() == 1 && format == KeyFormat::Position && words[0] == "rest")
        return Vec4(0, 0, 0, 1);
    if (words.size() == 1 && format == KeyFormat::Colour) {
        const auto colour = TryParseColor(words[0]);
        return colour ? std::optional(Vec4(colour->r, colour->g, colour->b, 0)) : std::nullopt;
    }
    std::vector<float> numbers;
    for (const auto& word : words) {
        const auto number = TryParseFloat(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return ValueOfNumbers(numbers, format);
}

/// A slope that never carries the curve past a key: flat at a turning point, else the harmonic mean of both sides.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < Vec4::length(); ++i) {
        // Each component is judged alone. Slopes 1 and 3 give 1.5, and 1 and -3 give 0. A positive
        // product also means that the sum is not 0.
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

} // namespace

KeyCurve KeyCurve::Parse(std::string_view text, KeyFormat format, const Timing& timing) {
    KeyCurve curve;
    const bool held = format == KeyFormat::Switch;
    for (const auto& keyText : Split(text, ';')) {
        Key& key = curve.keys_.emplace_back(ParseKey(keyText, format));
        if (!key.ease)
            key.ease = held ? Ease::Step : timing.ease;
    }
    // A held key needs its share of the clip after it.
    const float count = float(curve.keys_.size());
    // Four switch keys in a clip of 1 s thus stand at 0, 0.25, 0.5 and 0.75, and the last is held
    // for 0.25 s.
    curve.SpreadUntimedKeys(held ? timing.length * (count - 1) / count : timing.length);
    // Equal times pass, which allows a jump in the value.
    if (!std::ranges::is_sorted(curve.keys_, {}, &Key::time) || *curve.keys_.back().time > timing.length)
        throw std::runtime_error(fmt::format("the keys \"{}\" must be in order within {} s", text, timing.length));
    curve.FindSlopes(timing.loop);
    return curve;
}

KeyCurve KeyCurve::Frames(size_t count, float length) {
    KeyCurve curve;
    // Four frames over 1 s start at 0, 0.25, 0.5 and 0.75. Step keeps each number whole until the
    // next frame starts.
    for (size_t frame = 0; frame < count; ++frame)
        curve.keys_.push_back({length * float(frame) / float(count), Vec4(float(frame)), Ease::Step});
    return curve;
}

KeyCurve::Key KeyCurve::ParseKey(std::string_view text, KeyFormat format) {
    Key key;
    const size_t colon = text.find(':');
    const bool timed = colon != std::string_view::npos;
    if (timed)
        key.time = TryParseFloat(Trim(text.substr(0, colon)));
    Words words = SplitWords(timed ? text.substr(colon + 1) : text);
    // The ease is the last word and must be taken off before the rest is read as a value: "0.3: 20
    // out-back" leaves just "20".
    if (!words.empty())
        key.ease = EaseNamed(words.back());
    if (key.ease)
        words.pop_back();
    const auto value = ParseValue(words, format);
    if (!value || (timed && !key.time))
        throw std::runtime_error(fmt::format("cannot read the key \"{}\"", Trim(text)));
    key.value = *value;
    return key;
}

void KeyCurve::SpreadUntimedKeys(float lastTime) {
    // Needs at least one key. A lone key without a time gets 0, as the first line has set it
    // before the second looks.
    keys_.front().time = keys_.front().time.value_or(0);
    keys_.back().time = keys_.back().time.value_or(lastTime);
    for (auto key = keys_.begin() + 1; key != keys_.end(); ++key) {
        if (key->time)
            continue;
        const auto before = key - 1;
        const auto timed = std::find_if(key, keys_.end(), [](const Key& later) { return later.time.has_value(); });
        // The key before has a time by now, and the last key ends the search at the latest. With
        // keys at 0, none, none and 0.9, the first gap gets 0 + 0.9 / 3 = 0.3, the second 0.3 +
        // 0.6 / 2 = 0.6.
        key->time = *before->time + (*timed->time - *before->time) / float(timed - before);
    }
}

void KeyCurve::FindSlopes(bool loop) {
    const auto slopeInto = [&](size_t index) {
        const float span = *keys_[index].time - *keys_[index - 1].time;
        return span > 0 ? (keys_[index].value - keys_[index - 1].value) / span : Vec4(0);
    };
    const size_t last = keys_.size() - 1;
    for (size_t i = 1; i < last; ++i)
        keys_[i].slope = SlopeBetween(slopeInto(i), slopeInto(i + 1));
    // One slope for both ends carries the motion over the seam without a sudden change of speed.
    // Without a loop the ends stay flat.
    if (loop && last > 0)
        keys_.front().slope = keys_.back().slope = SlopeBetween(slopeInto(last), slopeInto(1));
}

Vec4 KeyCurve::At(float time) const {
    // Looks for a strictly later key, so the span below is above 0, and of two keys at the same
    // time the second counts.
    const auto next = std::ranges::find_if(keys_, [time](const Key& key) { return *key.time > time; });
    if (next == keys_.end())
        return keys_.back().value;
    if (next == keys_.begin())
        return next->value;
    const Key& from = *(next - 1);
    const float span = *next->time - *from.time;
    const float t = (time - *from.time) / span;
    const Vec4 change = next->value - from.value;
    if (next->ease)
        return from.value + change * Eased(*next->ease, t);
    const float rest = 1 - t;
    // Slopes are per second, hence the factor `span`. With slopes of 10 over 2 s and a change of
    // 20, t = 0.25 gives 3.125 + 1.875 = 5, a straight line.
    return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * rest - next->slope * t) * (span * t * rest);
}

} // namespace Quorvane

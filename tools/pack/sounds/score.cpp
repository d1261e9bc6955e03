/*
 * Reads the notes of a layer, written as words, into a list of notes timed in beats. ParseScore
 * hands each word to AddWord, which appends its notes at the score's current end and then moves
 * that end on; the ends noted at bar lines are compared last. Mistakes are thrown without a place,
 * which is left to the caller.
 */
#include "pack/sounds/score.h"

#include "platform/audio/wave_file.h"
#include "platform/core/text.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Quorvane {
namespace {

/// What stands before and after the first separator; the second is empty when there is none.
std::pair<std::string_view, std::string_view> Halves(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    // Without a separator, `at` is npos and the first half is the whole text. Adding 1 to npos
    // would wrap to 0 and give the whole text a second time, hence the test.
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

float HertzOfName(std::string_view name) {
    constexpr std::string_view kSemitones = "C#D#EF#G#A#B";
    constexpr float kA4Hertz = 440;
    constexpr float kA4Semitone = 4 * 12 + 9;
    const bool sharp = name.substr(1).starts_with('#');
    const float octave = ParseAmount(name.substr(sharp ? 2 : 1));
    // A letter's position in kSemitones is its distance from C, and a sharp adds one. C4 is 4 * 12
    // + 0 = 48, nine semitones below A4 at 57, so it sounds at 440 * 2^(-9/12), about 261.6 hertz.
    const float semitone = octave * 12 + static_cast<float>(kSemitones.find(name[0]) + sharp);
    return kA4Hertz * std::exp2((semitone - kA4Semitone) / 12);
}

float ParsePitch(std::string_view text) {
    constexpr float kLowestHertz = 20;
    const bool named = !text.empty() && text[0] >= 'A' && text[0] <= 'G';
    const float hertz = named ? HertzOfName(text) : ParseAmount(text);
    if (hertz < kLowestHertz || hertz > kSampleRate / 4)
        throw std::runtime_error(fmt::format("the pitch \"{}\" is out of range", text));
    return hertz;
}

void AddWord(Score& score, std::string_view word) {
    auto [chord, lengthText] = Halves(word, ':');
    const float length = lengthText.empty() ? 1 : ParseAmount(lengthText);
    // A rest adds no note but still takes its length. "E4+G4:2" at beat 1 adds two notes that
    // start at 1 and last 2, and the score then ends at 3.
    while (!chord.empty() && chord != "-") {
        const auto [slide, others] = Halves(chord, '+');
        const auto [from, to] = Halves(slide, '>');
        score.notes.push_back({score.beats, length, ParsePitch(from), ParsePitch(to.empty() ? from : to)});
        chord = others;
    }
    score.beats += length;
}

void CheckBars(const std::vector<float>& barEnds) {
    constexpr float kTolerance = 0.01f;
    for (size_t bar = 1; bar < barEnds.size(); ++bar) {
        // The ends are counted from the start of the score, so the first one is also the first
        // bar's length.
        const float beats = barEnds[bar] - barEnds[bar - 1];
        if (std::abs(beats - barEnds[0]) > kTolerance)
            throw std::runtime_error(fmt::format("bar {} has {} beats, the first has {}", bar + 1, beats, barEnds[0]));
    }
}

} // namespace

float ParseAmount(std::string_view text) {
    const float amount = ParseFloat(text);
    // NaN is not below 0, so it needs the separate test for finite numbers.
    if (!std::isfinite(amount) || amount < 0)
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 up", text));
    return amount;
}

Score ParseScore(std::string_view text) {
    Score score;
    std::vector<float> barEnds;
    for (const std::string& word : SplitWords(text)) {
        if (word == "|")
            barEnds.push_back(score.beats);
        else
            AddWord(score, word);
    }
    // The last bar has no line after it. A closing "|" would therefore begin a bar of 0 beats,
    // which CheckBars refuses.
    barEnds.push_back(score.beats);
    CheckBars(barEnds);
    return score;
}

} // namespace Quorvane

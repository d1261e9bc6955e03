#pragma once

#include <string_view>
#include <vector>

namespace Quorvane {

/// A pitch that lasts, and may slide, over some beats.
struct Note {
    float start = 0;
    float length = 1;
    float fromHertz = 0;
    float toHertz = 0;
};

struct Score {
    std::vector<Note> notes;
    float beats = 0;
};

/// Reads notes such as "C4 E4+G4:2 - | A4>C5 800:3": a pitch or hertz, "+" for a chord, ">" for a slide, "-" for a
/// rest, ":" before a length in beats. Bar lines are optional, but the bars must be equally long. Throws on a mistake.
Score ParseScore(std::string_view text);

/// The whole text as a number from 0 up. Throws on anything else.
float ParseAmount(std::string_view text);

} // namespace Quorvane

/*
 * Turns a UTF-8 text into glyphs with pens inside a box. LayOutText reads the characters and
 * colour tags once, breaks them into lines, and breaks them again at smaller sizes until they fit
 * or the least size is reached. Up to that point advances and line widths are in font sizes, so a
 * new size needs no new reading. Place then scales them to the box's units and sets the pens.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/text.h"
#include "platform/ui/typeface.h"

namespace Quorvane {
namespace {

// The space at the end belongs to the set: no break falls before a space, so it stays with the
// word it follows.
constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）》」』】”’…—～％·,.;:?!)]}% ";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘￥([{";
/// These marks leave the right half of their square blank.
constexpr std::u32string_view kHalfBlankMarks = U"，。、；：？！";
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";
constexpr float kShrinkStep = 0.95f;
/// Forgives the rounding in a box that was made from the text's own measure.
constexpr float kFitTolerance = 1.001f;

/// A run of glyphs, and its width in font sizes.
struct Line {
    // Indices into the glyphs, with `end` one past the last.
    std::size_t begin = 0;
    std::size_t end = 0;
    // While the line is being built this includes the letter spacing after its last glyph;
    // `finish` in BreakLines takes that off.
    float width = 0;
};

/// Takes a colour tag off the front of `text` and applies it. Anything else that starts with '<' is plain text.
bool TakeColorTag(std::string_view& text, std::vector<Color>& colors) {
    // A closing tag with no colour open is left in the text and shown as it stands.
    if (text.starts_with(kColorClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kColorClose.size());
        return true;
    }
    const std::size_t end = text.starts_with(kColorOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const auto color = TryParseColor(text.substr(kColorOpen.size(), end - kColorOpen.size()));
    if (!color)
        return false;
    // Tags nest: the innermost colour holds until its closing tag brings back the one around it.
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

/// The text's characters with their colours, and their advances in font sizes.
std::vector<PlacedGlyph> ReadGlyphs(std::string_view text, Typeface& typeface, const TextFormat& format) {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Color> colors;
    glyphs.reserve(text.size());
    while (!text.empty()) {
        if (format.colorTags && TakeColorTag(text, colors))
            continue;
        // The search starts at 1 because a '<' still in front was refused as a tag. It is taken as
        // text, so the loop moves on: "a<b" is read as "a", then "<b".
        const std::string_view run = text.substr(0, text.find('<', 1));
        text.remove_prefix(run.size());
        for (const char32_t character : DecodeUtf8(run)) {
            if (character == U'\r')
                continue;
            PlacedGlyph& glyph = glyphs.emplace_back();
            glyph.character = character == U'\t' ? U' ' : character;
            glyph.advance = typeface.Advance(glyph.character) + format.letterSpacing;
            if (!colors.empty())
                glyph.color = colors.back();
        }
    }
    return glyphs;
}

// Characters from '!' up to U+024F count as parts of words. So "ab" and "3.5" hold together, while
// "a中" may be parted, and "a b" only after the space.
bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isPartOfWord = [](char32_t character) { return character > U' ' && character < 0x250; };
    return !(isPartOfWord(before) && isPartOfWord(after)) &&
           kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

// Fills lines greedily. `upToLastBreak` is the current line as it stood at the latest place where
// it may end. With room for 3 and four Chinese characters of advance 1, the fourth would make 4,
// so glyphs 0 to 2 are finished as a line and the fourth starts the next. The first glyph of a
// line is taken whatever its width, so a box narrower than one character can't stall the loop.
std::vector<Line> BreakLines(std::span<const PlacedGlyph> glyphs, float maxWidth, float letterSpacing) {
    std::vector<Line> lines;
    Line line;
    Line upToLastBreak;
    // `next` is passed by value because `finished` may refer to `line` or `upToLastBreak`, which
    // are both overwritten here.
    const auto finish = [&](const Line& finished, std::size_t next) {
        lines.push_back({finished.begin, finished.end, std::max(finished.width - letterSpacing, 0.f)});
        line = upToLastBreak = {next, next, 0};
    };
    while (line.end < glyphs.size()) {
        const PlacedGlyph& glyph = glyphs[line.end];
        const bool isFirst = line.end == line.begin;
        if (!isFirst && MayBreakBetween(glyphs[line.end - 1].character, glyph.character))
            upToLastBreak = line;

        if (glyph.character == U'\n') {
            finish(line, line.end + 1);
        } else if (!isFirst && glyph.character != U' ' && line.width + glyph.advance - letterSpacing > maxWidth) {
            // A word that is wider than the box is cut where it stands.
            const Line& kept = upToLastBreak.end > line.begin ? upToLastBreak : line;
            // Going on from the kept end means that the glyphs after it are measured again on the
            // new line.
            finish(kept, kept.end);
        } else {
            line.width += glyph.advance;
            ++line.end;
        }
    }
    // Runs even for an empty text, so there is at least one line, as the maximum taken in Measure
    // requires. A text that ends in a line feed gets an empty last line.
    finish(line, line.end);
    return lines;
}

/// Breaks the lines at the layout's size, and notes how much room they take.
std::vector<Line> Measure(std::span<const PlacedGlyph> glyphs, const TextFormat& format, TextLayout& layout) {
    const auto limit = [](float side) { return side > 0 ? side * kFitTolerance : INFINITY; };
    // In font sizes, like the advances: a box 400 wide holds about 10 at size 40 and 20 at size
    // 20.
    const float maxWidth = format.wrap ? limit(format.box.x) / layout.size : INFINITY;
    std::vector<Line> lines = BreakLines(glyphs, maxWidth, format.letterSpacing);
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // The first line counts 1 and each further one the line spacing: three lines at 1.3 make 3.6,
    // or 144 units at size 40.
    const float height = 1 + static_cast<float>(lines.size() - 1) * format.lineSpacing;
    layout.extent = Vec2(width, height) * layout.size;
    layout.fits = layout.extent.x <= limit(format.box.x) && layout.extent.y <= limit(format.box.y);
    return lines;
}

/// The width by which a line is aligned, so that one that ends in a mark still looks centred.
float SeenWidth(std::span<const PlacedGlyph> glyphs, const Line& line) {
    const bool endsHalfBlank =
        line.end > line.begin && kHalfBlankMarks.find(glyphs[line.end - 1].character) != std::u32string_view::npos;
    return line.width - (endsHalfBlank ? 0.5f : 0);
}

// `top` is the block's upper edge above the box's bottom. Two lines at size 40 and spacing 1.3 are
// 92 high; centred in a box of 200 they have their top at 146 and baselines at 111.6 and 59.6.
// Line feeds lie in no line, so they get no placed glyph.
void Place(std::span<const PlacedGlyph> glyphs, std::span<const Line> lines, const TextFormat& format,
           TextLayout& layout) {
    const float top = (format.box.y - layout.extent.y) * format.align.y + layout.extent.y;
    layout.glyphs.reserve(glyphs.size());
    for (int number = 0; const Line& line : lines) {
        // Set for empty lines too, so that `end` is right after a closing line feed.
        layout.end = {(format.box.x - SeenWidth(glyphs, line) * layout.size) * format.align.x,
                      top - (kTextAscent + static_cast<float>(number) * format.lineSpacing) * layout.size};
        for (PlacedGlyph glyph : glyphs.subspan(line.begin, line.end - line.begin)) {
            glyph.pen = layout.end;
            glyph.advance *= layout.size;
            glyph.line = number;
            layout.end.x += glyph.advance;
            layout.glyphs.push_back(glyph);
        }
        ++number;
    }
}

} // namespace

TextLayout LayOutText(std::string_view text, Typeface& typeface, const TextFormat& format) {
    TextLayout layout;
    if (format.size <= 0)
        return layout;
    const std::vector<PlacedGlyph> glyphs = ReadGlyphs(text, typeface, format);
    const float minSize = format.minSize > 0 ? format.minSize : format.size;
    layout.size = format.size;
    std::vector<Line> lines = Measure(glyphs, format, layout);
    // The last try is at exactly `minSize`. A text too large even then is still placed, with
    // `fits` left false.
    while (!layout.fits && layout.size > minSize) {
        layout.size = std::max(layout.size * kShrinkStep, minSize);
        lines = Measure(glyphs, format, layout);
    }
    Place(glyphs, lines, format, layout);
    return layout;
}

} // namespace Quorvane

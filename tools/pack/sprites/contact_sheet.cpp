/*
 * Draws the symbols and variants of the chosen sheets into one PNG, as a grid of equal cells.
 * WriteContactSheet loads the whole library, since a drawing may borrow from sheets that are not
 * shown, and works out the grid. DrawCell then paints a cell in two layers, the labelled backdrop
 * first and the picture over it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "pack/sprites/drawing.h"
#include "pack/sprites/pictures.h"

namespace Quorvane {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 900;
constexpr int kMargin = 6;
constexpr int kLabelHeight = 40;
constexpr float kLargestZoom = 2;

/// A square of a middle tone, on which both pale and dark drawings show, with the picture's name and size below.
Drawing Backdrop(const Drawing& picture, int side, glm::ivec2 corner, glm::ivec2 size) {
    Element name;
    name.text = picture.settings.Get("id");
    Drawing backdrop = picture;
    backdrop.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="LXGW WenKai" fill="white" )"
        R"(text-anchor="middle"><rect width="{0}" height="{1}" fill="#4A5560"/>)"
        R"(<rect x="{2}" y="{3}" width="{4}" height="{5}" fill="#8896A0"/><text x="50%" y="{6}" font-size="16">{7})"
        R"(</text><text x="50%" y="{8}" font-size="13">{9} x {10}</text></svg>)",
        side, side + kLabelHeight, corner.x, corner.y, size.x, size.y, side + 14, name.ToXml(), side + 30,
        picture.size.x, picture.size.y);
    return backdrop;
}

// The picture must fit into the sheet at that corner, as nothing is clipped. Alpha weighs the two
// colours: 200 at alpha 128 over 100 gives 150. The sheet's own alpha is not written.
void BlendOnto(Bitmap& sheet, const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* from = picture.At(x, y);
            uint8_t* to = sheet.At(corner.x + x, corner.y + y);
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>((from[channel] * from[3] + to[channel] * (255 - from[3])) / 255);
        }
    }
}

void DrawCell(Bitmap& sheet, const Drawing& picture, glm::ivec2 cellCorner, int side) {
    // A picture of 100 by 50 in a cell of 400 could grow 3.88 times, is held to 2, and so covers
    // 200 by 100 texels from the corner (100, 150).
    const float zoom = std::min(kLargestZoom, (side - 2 * kMargin) / std::max(picture.size.x, picture.size.y));
    // Keeps the short side of a very thin picture from being cut down to 0 texels.
    const glm::ivec2 size = glm::max(picture.size * zoom, 1.0f);
    const glm::ivec2 corner = (side - size) / 2;
    BlendOnto(sheet, Rasterise(Backdrop(picture, side, corner, size), side, side + kLabelHeight), cellCorner);
    BlendOnto(sheet, Rasterise(picture, size.x, size.y), cellCorner + corner);
}

} // namespace

// At least one sheet file must be given, since the error is reported at the first.
void WriteContactSheet(Pack& pack, const std::vector<std::string>& sheetFiles, const std::filesystem::path& png) {
    const DrawingLibrary library(pack);
    std::vector<const DrawingLibrary::Entry*> pictures;
    for (const DrawingLibrary::Sheet& sheet : library.Sheets()) {
        if (std::ranges::count(sheetFiles, sheet.root.place.file) > 0)
            pictures.insert(pictures.end(), sheet.pictures.begin(), sheet.pictures.end());
    }
    if (pictures.empty())
        return pack.Error({sheetFiles.front()}, "there is no symbol to show");

    const int count = static_cast<int>(pictures.size());
    // Ten pictures give 4 columns and, rounded up, 3 rows, in cells 400 wide and 440 high.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int side = std::min(kSheetWidth / columns, kLargestCell);
    const glm::ivec2 cell(side, side + kLabelHeight);
    Bitmap sheet(columns * cell.x, (count + columns - 1) / columns * cell.y, PixelFormat::Rgba, 255);
    // Every index draws into a cell of its own, so the tasks can share the bitmap without a lock.
    pack.InParallel(pictures.size(), [&](size_t index) {
        DrawCell(sheet, ComposeDrawing(library, *pictures[index]), glm::ivec2(index % columns, index / columns) * cell,
                 side);
    });
    SavePng(sheet, png);
}

} // namespace Quorvane

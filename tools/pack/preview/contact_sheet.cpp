/*
 * Draws labelled pictures into one bitmap, in a grid that is about as many cells wide as high. The
 * constructor fixes the grid from the number of pictures, and Room tells callers how large each
 * may be. Put renders a cell's backdrop and label from SVG and blends the picture over them,
 * touching no pixels but its own cell's, which is why it takes no lock.
 */
#include "pack/preview/contact_sheet.h"

#include <fmt/format.h>

#include "pack/sprites/drawing.h"

namespace Quorvane {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 900;
constexpr int kMargin = 6;
constexpr int kLabelHeight = 40;

constexpr std::string_view kCellSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side} {height}" font-family="LXGW WenKai" fill="white"
            text-anchor="middle">
         <rect width="100%" height="100%" fill="#4A5560"/>
         <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#{background:06X}"/>
         <text x="50%" y="{side}" dy="14" font-size="16">{name}</text>
         <text x="50%" y="{side}" dy="30" font-size="13">{measures}</text>
       </svg>)";

} // namespace

// Needs a count of at least 1, since the width is divided by the columns. Five pictures give 3
// columns, 2 rows and cells 533 pixels wide.
ContactSheet::ContactSheet(size_t count)
    : columns_(static_cast<int>(std::ceil(std::sqrt(count)))), side_(std::min(kSheetWidth / columns_, kLargestCell)) {
    const int rows = (static_cast<int>(count) + columns_ - 1) / columns_;
    sheet_ = Bitmap(columns_ * side_, rows * (side_ + kLabelHeight), PixelFormat::Rgba, 255);
}

int ContactSheet::Room() const {
    return side_ - 2 * kMargin;
}

void ContactSheet::Put(size_t index, const Bitmap& picture, const std::string& name, const std::string& measures) {
    const glm::ivec2 cell(side_, side_ + kLabelHeight);
    const glm::ivec2 cellCorner = glm::ivec2(index % columns_, index / columns_) * cell;
    // Centres the picture: in a cell of 533, one of 521 x 200 starts at (6, 166). A picture larger
    // than the cell would spill into its neighbours.
    const glm::ivec2 corner = (side_ - glm::ivec2(picture.width, picture.height)) / 2;
    Drawing backdrop;
    backdrop.svg = fmt::format(kCellSvg, fmt::arg("side", cell.x), fmt::arg("height", cell.y), fmt::arg("x", corner.x),
                               fmt::arg("y", corner.y), fmt::arg("w", picture.width), fmt::arg("h", picture.height),
                               fmt::arg("background", kBackground), fmt::arg("name", Element{.text = name}.ToXml()),
                               fmt::arg("measures", measures));
    Blend(Rasterise(backdrop, cell.x, cell.y), cellCorner);
    Blend(picture, cellCorner + corner);
}

void ContactSheet::Blend(const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* from = picture.At(x, y);
            uint8_t* to = sheet_.At(corner.x + x, corner.y + y);
            // Only the colours are mixed: 200 over 100 at alpha 128 gives 150. The sheet's own
            // alpha stays as it was.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>((from[channel] * from[3] + to[channel] * (255 - from[3])) / 255);
        }
    }
}

} // namespace Quorvane

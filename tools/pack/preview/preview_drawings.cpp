/*
 * Shows the symbols of chosen SVG files on one contact sheet: it picks the library's entries by
 * file, composes and rasterises them in parallel, and saves the sheet once all jobs have ended.
 */
#include <fmt/format.h>

#include "pack/preview/contact_sheet.h"
#include "pack/preview/preview.h"
#include "pack/sprites/drawing.h"

namespace Quorvane {

void PreviewDrawings(Pack& pack, const std::vector<std::string>& files, const std::filesystem::path& png) {
    constexpr float kLargestZoom = 2;
    const DrawingLibrary library(pack);
    std::vector<const DrawingLibrary::Entry*> pictures;
    for (const DrawingLibrary::Sheet& sheet : library.Sheets()) {
        if (std::ranges::count(files, sheet.root.place.file) > 0)
            pictures.insert(pictures.end(), sheet.pictures.begin(), sheet.pictures.end());
    }
    if (pictures.empty())
        return pack.Error({files.front()}, "there is no symbol to show");

    ContactSheet sheet(pictures.size());
    pack.InParallel(pictures.size(), [&](size_t index) {
        const Drawing drawing = ComposeDrawing(library, *pictures[index]);
        // With a room of 521, a drawing of 100 x 50 is doubled, and one of 1042 x 100 is halved to
        // 521 x 50. The lower limit keeps a very thin drawing at least one pixel wide.
        const float zoom = std::min(kLargestZoom, sheet.Room() / std::max(drawing.size.x, drawing.size.y));
        const glm::ivec2 size = glm::max(drawing.size * zoom, 1.0f);
        sheet.Put(index, Rasterise(drawing, size.x, size.y), pictures[index]->id,
                  fmt::format("{} x {}", drawing.size.x, drawing.size.y));
    });
    SavePng(sheet.Pixels(), png);
}

} // namespace Quorvane

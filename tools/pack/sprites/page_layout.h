#pragma once

#include <vector>

#include "platform/resources/asset_formats.h"

namespace Quorvane {

/// Finds room for sprites on the pages of an atlas. A page is loaded whole when any of it is first drawn, so pages are
/// modest, sprites that are placed together stay together, and a big picture has a page to itself.
class PageLayout {
public:
    /// Sets the page and the position of each, from its size.
    void Place(std::vector<SpritePlacement*> sprites);
    /// No larger than what lies on them.
    std::vector<glm::ivec2> PageSizes() const;

private:
    struct Page {
        /// How far down each column of cells is taken; empty for a page that takes no more.
        std::vector<int> skyline;
        glm::ivec2 usedCells{0};
    };

    static bool TryPlace(Page& page, glm::ivec2 cells, PixelRect& region);

    std::vector<Page> pages_;
};

} // namespace Quorvane

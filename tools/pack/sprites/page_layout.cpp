/*
 * Packs sprites by a skyline: each column of cells records how far down it is taken, and a sprite
 * goes where it can sit highest. Pages are tried from the first, and a new one is opened when none
 * has room. They persist between calls of Place, so a later batch may fill gaps that an earlier
 * one left.
 */
#include "pack/sprites/page_layout.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// Sprites start at multiples of this, so that they stay apart in the page's smaller copies.
constexpr int kCellSize = kSpritePadding;
constexpr int kPageCells = 2048 / kCellSize;
/// A third of a page 1024 across, so that a big picture, which is seldom drawn beside others, is loaded alone.
constexpr int kMostCellsOnSharedPage = (1024 / kCellSize) * (1024 / kCellSize) / 3;

glm::ivec2 CellsFor(const PixelRect& region) {
    // Pads both sides, then rounds up. Were the padding 8, a width of 100 would take (100 + 16 +
    // 7) / 8 = 15 cells.
    return (glm::ivec2(region.width, region.height) + 2 * kSpritePadding + kCellSize - 1) / kCellSize;
}

} // namespace

void PageLayout::Place(std::vector<SpritePlacement*> sprites) {
    std::ranges::stable_sort(sprites, std::greater(), [](const SpritePlacement* each) { return each->region.height; });
    for (SpritePlacement* sprite : sprites) {
        const glm::ivec2 cells = CellsFor(sprite->region);
        if (std::max(cells.x, cells.y) > kPageCells || cells.x * cells.y > kMostCellsOnSharedPage) {
            sprite->page = static_cast<uint32_t>(pages_.size());
            sprite->region.x = sprite->region.y = kSpritePadding;
            // With an empty skyline, TryPlace finds no column here and refuses later sprites.
            pages_.push_back({{}, cells});
            continue;
        }
        for (sprite->page = 0;; ++sprite->page) {
            if (sprite->page == pages_.size())
                pages_.push_back({std::vector<int>(kPageCells, 0)});
            if (TryPlace(pages_[sprite->page], cells, sprite->region))
                break;
        }
    }
}

bool PageLayout::TryPlace(Page& page, glm::ivec2 cells, PixelRect& region) {
    // Starting at the page's foot makes the height test below fail when no column is found.
    glm::ivec2 best(0, kPageCells);
    for (int x = 0; x + cells.x <= std::ssize(page.skyline); ++x) {
        const int y = *std::max_element(page.skyline.begin() + x, page.skyline.begin() + x + cells.x);
        // Strictly less, so the leftmost of equal places wins. With a skyline of 3, 5, 2, 2, a
        // sprite 2 wide and 1 high lands at (2, 2), and both its columns become 3.
        if (y < best.y)
            best = {x, y};
    }
    if (best.y + cells.y > kPageCells)
        return false;
    std::fill_n(page.skyline.begin() + best.x, cells.x, best.y + cells.y);
    page.usedCells = glm::max(page.usedCells, best + cells);
    region.x = best.x * kCellSize + kSpritePadding;
    region.y = best.y * kCellSize + kSpritePadding;
    return true;
}

std::vector<glm::ivec2> PageLayout::PageSizes() const {
    std::vector<glm::ivec2> sizes;
    for (const Page& page : pages_)
        sizes.push_back(page.usedCells * kCellSize);
    return sizes;
}

} // namespace Quorvane

#pragma once

#include <vector>

namespace Quorvane {

/// The cells are numbered from 0, row by row from the top left.
inline constexpr int kBoardSide = 5;
inline constexpr int kChipsInGame = 3;

/// A small chip lies under its anchor and the cell below it, a big one also under the two to their right.
/// Either may overhang the board.
struct BuriedChip {
    int anchor = 0;
    bool big = false;
};

/// The top left cells of a new game's large tiles. Each tile covers two rows and two columns of the board.
std::vector<int> DrawTileAnchors();
std::vector<BuriedChip> DrawChips();

} // namespace Quorvane

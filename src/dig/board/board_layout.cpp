#include "dig/board/board_layout.h"

#include <algorithm>
#include <set>

#include "platform/core/random.h"

namespace Quorvane {
namespace {

constexpr int kCells = kBoardSide * kBoardSide;
constexpr int kFewestTiles = 2;
constexpr int kMostTiles = 4;
constexpr int kBigFromRoll = 50;

/// Takes two rows of one or two columns, if all of them are free.
bool TryReserve(std::set<int>& taken, int anchor, bool wide) {
    std::vector<int> cells{anchor, anchor + kBoardSide};
    if (wide)
        cells.insert(cells.end(), {anchor + 1, anchor + kBoardSide + 1});
    if (std::ranges::any_of(cells, [&](int cell) { return taken.contains(cell); }))
        return false;
    taken.insert(cells.begin(), cells.end());
    return true;
}

} // namespace

std::vector<int> DrawTileAnchors() {
    std::vector<int> anchors(Random::Range(kFewestTiles, kMostTiles + 1));
    std::set<int> taken;
    for (int& anchor : anchors) {
        // It is the first column that reserves no neighbours, not the last, so two tiles may overlap.
        do {
            anchor = Random::Range(1, kCells);
        } while (!TryReserve(taken, anchor, anchor % kBoardSide != 0));
    }
    return anchors;
}

std::vector<BuriedChip> DrawChips() {
    std::vector<BuriedChip> chips(kChipsInGame);
    std::set<int> taken;
    for (auto& [anchor, big] : chips) {
        big = Random::Range(0, 100) >= kBigFromRoll;
        do {
            anchor = Random::Range(0, kCells);
        } while (!TryReserve(taken, anchor, big && anchor % kBoardSide != kBoardSide - 1));
    }
    return chips;
}

} // namespace Quorvane

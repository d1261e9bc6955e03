#include "dig/board/board_layout.h"

#include <algorithm>
#include <set>

#include "platform/core/random.h"

namespace Quorvane {
namespace {

constexpr int kCells = kBoardSide * kBoardSide;
constexpr int kLastLine = kBoardSide - 1;
constexpr int kFewestTiles = 2;
constexpr int kMostTiles = 4;
constexpr int kBigFromRoll = 50;

/// Two rows of one or two columns.
std::vector<int> CellsFrom(int anchor, bool wide) {
    std::vector<int> cells{anchor, anchor + kBoardSide};
    if (wide)
        cells.insert(cells.end(), {anchor + 1, anchor + kBoardSide + 1});
    return cells;
}

bool AreFree(const std::set<int>& taken, const std::vector<int>& cells) {
    return std::ranges::none_of(cells, [&](int cell) { return taken.contains(cell); });
}

/// Takes the cells, if all of them are free.
bool TryReserve(std::set<int>& taken, const std::vector<int>& cells) {
    if (!AreFree(taken, cells))
        return false;
    taken.insert(cells.begin(), cells.end());
    return true;
}

/// A tile is drawn over two rows and two columns wherever it lies, so its anchor needs a row below it and a column to
/// its right. Cell 0 is never an anchor.
bool IsTileAnchor(int anchor) {
    return anchor > 0 && anchor % kBoardSide < kLastLine && anchor / kBoardSide < kLastLine;
}

/// It is the first column that reserves no neighbours, so two tiles may overlap there.
std::vector<int> TileReservation(int anchor) {
    return CellsFrom(anchor, anchor % kBoardSide != 0);
}

bool HasRoomForATile(const std::set<int>& taken) {
    for (int anchor = 0; anchor < kCells; ++anchor) {
        if (IsTileAnchor(anchor) && AreFree(taken, TileReservation(anchor)))
            return true;
    }
    return false;
}

/// Three tiles can leave no room for a fourth, and then the anchors are all drawn again.
bool TryDrawTileAnchors(std::vector<int>& anchors) {
    std::set<int> taken;
    for (int& anchor : anchors) {
        if (!HasRoomForATile(taken))
            return false;
        do {
            anchor = Random::Range(1, kCells);
        } while (!IsTileAnchor(anchor) || !TryReserve(taken, TileReservation(anchor)));
    }
    return true;
}

} // namespace

std::vector<int> DrawTileAnchors() {
    std::vector<int> anchors(Random::Range(kFewestTiles, kMostTiles + 1));
    while (!TryDrawTileAnchors(anchors)) {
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
        } while (!TryReserve(taken, CellsFrom(anchor, big && anchor % kBoardSide != kLastLine)));
    }
    return chips;
}

} // namespace Quorvane

/*
 * Cuts the ground into square cells and works out which can be walked on. The constructor fits the
 * grid around the areas, opens the cells they cover, blocks those that obstacles reach, then
 * derives roominess and connected regions. That order matters, since each pass reads what the
 * earlier ones left in ground_.
 */
#include "platform/navigation/walk_grid.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// The unwalkable rim around the areas spares every step to a neighbour a test of the grid's limits.
constexpr float kRim = 2 * WalkGrid::kCellSize;
constexpr int kNoRegion = -1;

} // namespace

template <class Visit>
void WalkGrid::ForCellsIn(const Rect& bounds, Visit visit) const {
    const glm::ivec2 first = Coordinates(bounds.min);
    const glm::ivec2 last = Coordinates(bounds.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            visit(y * size_.x + x);
    }
}

WalkGrid::WalkGrid(std::span<const Shape2D> areas, std::span<const Shape2D> obstacles) {
    Rect bounds = areas.front().Extent();
    for (const Shape2D& area : areas)
        bounds = {glm::min(bounds.min, area.Extent().min), glm::max(bounds.max, area.Extent().max)};
    // Rounding down puts cell borders on multiples of the cell size. An area from 0 to 1 gets
    // origin -0.5 and ceil(2 / 0.25) = 8 cells a side, of which 2 to 5 have their centres inside.
    origin_ = glm::floor((bounds.min - kRim) / kCellSize) * kCellSize;
    size_ = glm::ceil((bounds.max + kRim - origin_) / kCellSize);
    ground_.assign(CellCount(), Ground::Blocked);

    for (const Shape2D& area : areas) {
        ForCellsIn(area.Extent(), [&](Cell cell) {
            if (area.Contains(Centre(cell)))
                ground_[cell] = Ground::Narrow;
        });
    }
    // An obstacle takes every cell that it reaches into, so that even the thinnest wall blocks.
    for (const Shape2D& obstacle : obstacles) {
        ForCellsIn(obstacle.Extent(), [&](Cell cell) {
            if (IsWalkable(cell) && obstacle.Overlaps({Centre(cell), {kCellSize / 2, 0}, {0, kCellSize / 2}}))
                ground_[cell] = Ground::Blocked;
        });
    }
    MarkRoomyCells();
    NumberRegions();
}

glm::ivec2 WalkGrid::Coordinates(Vec2 point) const {
    // Clamped while still fractional, since the turn into integers cuts towards zero and would not
    // round a negative value down.
    return glm::clamp((point - origin_) / kCellSize, Vec2(0), Vec2(size_ - 1));
}

WalkGrid::Cell WalkGrid::CellAt(Vec2 point) const {
    const glm::ivec2 at = Coordinates(point);
    return at.y * size_.x + at.x;
}

Vec2 WalkGrid::Centre(Cell cell) const {
    return origin_ + (Vec2(cell % size_.x, cell / size_.x) + 0.5f) * kCellSize;
}

std::optional<Vec2> WalkGrid::Snap(Vec2 point) const {
    if (IsWalkable(CellAt(point)))
        return point;
    std::optional<Vec2> nearest;
    float least = kSnapDistance;
    ForCellsIn({point - kSnapDistance, point + kSnapDistance}, [&](Cell cell) {
        if (!IsWalkable(cell))
            return;
        const float distance = glm::distance(Centre(cell), point);
        // Strictly less, so a centre exactly at the limit is refused, and of equally near ones the
        // first in row order wins.
        if (distance < least) {
            least = distance;
            nearest = Centre(cell);
        }
    });
    return nearest;
}

void WalkGrid::MarkRoomyCells() {
    // Testing the cell itself first keeps the neighbour indices inside the grid, as no walkable
    // cell lies on its border.
    const auto rowIsFree = [&](Cell cell) { return IsWalkable(cell) && IsWalkable(cell - 1) && IsWalkable(cell + 1); };
    for (Cell cell = 0; cell < CellCount(); ++cell) {
        // Roomy still counts as walkable, so marking in place does not disturb the tests of later
        // cells.
        if (rowIsFree(cell) && rowIsFree(cell - size_.x) && rowIsFree(cell + size_.x))
            ground_[cell] = Ground::Roomy;
    }
}

// Flood fill across the four sides, so cells that meet only at a corner are not joined by it. A
// region's number is the lowest cell index in it.
void WalkGrid::NumberRegions() {
    regions_.assign(CellCount(), kNoRegion);
    std::vector<Cell> pending;
    for (Cell seed = 0; seed < CellCount(); ++seed) {
        const auto claim = [&](Cell cell) {
            if (IsWalkable(cell) && regions_[cell] == kNoRegion) {
                // Marked when pushed, not when popped, so that no cell is pending twice.
                regions_[cell] = seed;
                pending.push_back(cell);
            }
        };
        claim(seed);
        while (!pending.empty()) {
            const Cell cell = pending.back();
            pending.pop_back();
            for (const int step : {-1, 1, -size_.x, size_.x})
                claim(cell + step);
        }
    }
}

} // namespace Quorvane

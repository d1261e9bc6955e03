#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/shape_2d.h"

namespace Quorvane {

/// A stretch of ground in the xy plane, cut into square cells that are walkable or not.
class WalkGrid {
public:
    /// An index into the grid, row by row.
    using Cell = int;

    static constexpr float kCellSize = 0.25f;
    /// How far from walkable ground the end of a path may lie.
    static constexpr float kSnapDistance = 4;

    /// The ground is what the areas cover and the obstacles leave free. Needs at least one area.
    WalkGrid(std::span<const Shape2D> areas, std::span<const Shape2D> obstacles);

    int Width() const { return size_.x; }
    int CellCount() const { return size_.x * size_.y; }
    /// A point outside the grid gives a cell of its unwalkable rim.
    Cell CellAt(Vec2 point) const;
    Vec2 Centre(Cell cell) const;

    bool IsWalkable(Cell cell) const { return ground_[cell] != Ground::Blocked; }
    /// Walkable, and so are its eight neighbours.
    bool IsRoomy(Cell cell) const { return ground_[cell] == Ground::Roomy; }
    bool AreConnected(Cell a, Cell b) const { return regions_[a] == regions_[b]; }
    /// The point itself when it is walkable, else the centre of the nearest walkable cell within `kSnapDistance`.
    std::optional<Vec2> Snap(Vec2 point) const;

private:
    enum class Ground : std::uint8_t { Blocked, Narrow, Roomy };

    glm::ivec2 Coordinates(Vec2 point) const;
    template <class Visit>
    void ForCellsIn(const Rect& bounds, Visit visit) const;
    void MarkRoomyCells();
    void NumberRegions();

    Vec2 origin_{0};
    glm::ivec2 size_{0};
    std::vector<Ground> ground_;
    std::vector<int> regions_;
};

} // namespace Quorvane

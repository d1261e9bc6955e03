#pragma once

#include <cstdint>
#include <vector>

#include "platform/navigation/walk_grid.h"

namespace Quorvane {

/// An A* search over a walk grid that can be spread over several frames. One object serves search after search.
class RouteSearch {
public:
    /// Both points must be walkable and connected, and the grid must outlive the search.
    void Begin(const WalkGrid& grid, Vec2 from, Vec2 to);
    /// Searches on, taking each cell that it looks at off `budget`. True once the way is found.
    bool Continue(int& budget);
    /// The way found, as evenly spaced points from start to end, with straight stretches and rounded corners.
    std::vector<Vec2> Waypoints() const;

private:
    using Cell = WalkGrid::Cell;

    struct Visit {
        std::uint32_t search = 0; ///< Which search wrote this entry; it spares clearing the grid.
        int cost = 0;
        Cell cameFrom = 0;
        bool closed = false;
    };

    struct Candidate {
        int estimate;
        Cell cell;

        bool operator<(const Candidate& other) const {
            return estimate != other.estimate ? estimate > other.estimate : cell > other.cell;
        }
    };

    void Expand(Cell cell);
    void Offer(Cell cell, Cell cameFrom, int cost);

    const WalkGrid* grid_ = nullptr;
    Vec2 from_{0};
    Vec2 to_{0};
    Cell goal_ = 0;
    std::uint32_t search_ = 0;
    std::vector<Visit> visits_;
    std::vector<Candidate> open_;
};

} // namespace Quorvane

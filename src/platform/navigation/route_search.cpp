/*
 * Finds a way with A* and turns it into smooth waypoints. Begin puts the start on a heap of
 * candidates; Continue takes the best one off and expands it until the goal is on top, while Offer
 * records each cell's cost and predecessor. Waypoints walks those predecessors back from the goal,
 * then straightens, subdivides and rounds the line. It may be called only after Continue has
 * returned true.
 */
#include "platform/navigation/route_search.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {
namespace {

// Whole numbers in the ratio of a cell's side to its diagonal, 1 to about 1.4. A straight step
// into a narrow cell costs 10 + 12 = 22.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
/// Keeps walkers a step away from walls wherever there is room.
constexpr int kNarrowCost = 12;
/// Overrating the way still to go looks at far fewer cells; straightening removes most of the detour that it causes.
constexpr int kStraightEstimate = 12;
constexpr int kDiagonalEstimate = 17;

constexpr float kWaypointSpacing = 0.25f;
constexpr int kRoundingPasses = 4;

using Points = std::vector<Vec2>;

bool IsRoomyLine(const WalkGrid& grid, Vec2 from, Vec2 to) {
    // Samples lie at most a cell apart. The two ends are not tested, so a line may start or finish
    // in a narrow place.
    const int steps = int(std::ceil(glm::distance(from, to) / WalkGrid::kCellSize));
    for (int i = 1; i < steps; ++i) {
        if (!grid.IsRoomy(grid.CellAt(glm::mix(from, to, float(i) / float(steps)))))
            return false;
    }
    return true;
}

/// Leaves out the points that a straight line through roomy ground can skip.
Points Straightened(const WalkGrid& grid, const Points& points) {
    Points corners{points.front()};
    for (size_t at = 0; at + 1 < points.size();) {
        // Works back from the last point. The neighbour at + 1 is accepted untested, so the loop
        // advances even through narrow ground. From 160 points away the stride is 1 + 160 / 16 =
        // 11; below 16 it is 1.
        size_t next = points.size() - 1;
        // Far points are tried in long strides: testing each of them would cost more than the search did.
        while (next > at + 1 && !IsRoomyLine(grid, points[at], points[next]))
            next -= 1 + (next - at) / 16;
        corners.push_back(points[next]);
        at = next;
    }
    return corners;
}

Points Subdivided(const Points& corners) {
    Points points{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        // A stretch of 1.1 gives 4.4, rounded to 4 steps of 0.275. At least one step keeps very
        // short stretches from dividing by zero.
        const int steps = std::max(1, int(std::round(glm::distance(corners[i - 1], corners[i]) / kWaypointSpacing)));
        for (int step = 1; step < steps; ++step)
            points.push_back(glm::mix(corners[i - 1], corners[i], float(step) / float(steps)));
        points.push_back(corners[i]);
    }
    return points;
}

void RoundCorners(const WalkGrid& grid, Points& points) {
    for (int pass = 0; pass < kRoundingPasses; ++pass) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            // Between (0, 0) and (1, 1), a corner at (1, 0) moves to (0.75, 0.25). The first and
            // last points stay put, and a point that would leave walkable ground keeps its place
            // for this pass.
            const Vec2 relaxed = (points[i - 1] + 2.0f * points[i] + points[i + 1]) / 4.0f;
            if (grid.IsWalkable(grid.CellAt(relaxed)))
                points[i] = relaxed;
        }
    }
}

} // namespace

void RouteSearch::Begin(const WalkGrid& grid, Vec2 from, Vec2 to) {
    grid_ = &grid;
    from_ = from;
    to_ = to;
    goal_ = grid.CellAt(to);
    ++search_;
    // The table only grows. Entries left by earlier searches carry another search number, so Offer
    // treats them as unvisited.
    visits_.resize(std::max(visits_.size(), size_t(grid.CellCount())));
    open_.clear();
    Offer(grid.CellAt(from), grid.CellAt(from), 0);
}

bool RouteSearch::Continue(int& budget) {
    // The heap must not run empty here, which is why Begin requires connected ends. The goal is
    // left on top, so calling this again still returns true.
    while (open_.front().cell != goal_) {
        if (budget <= 0)
            return false;
        --budget;
        std::pop_heap(open_.begin(), open_.end());
        const Cell cell = open_.back().cell;
        open_.pop_back();
        // A cell can be on the heap several times, since Offer pushes it again when it finds a
        // cheaper way. The first one taken off closes it, and the rest are skipped.
        if (!visits_[cell].closed)
            Expand(cell);
    }
    return true;
}

void RouteSearch::Expand(Cell cell) {
    visits_[cell].closed = true;
    const int cost = visits_[cell].cost;
    for (const int up : {-grid_->Width(), 0, grid_->Width()}) {
        for (const int right : {-1, 0, 1}) {
            const Cell next = cell + up + right;
            // A diagonal step needs both cells beside it too: nobody squeezes between two corners.
            if (grid_->IsWalkable(next) && grid_->IsWalkable(cell + up) && grid_->IsWalkable(cell + right)) {
                const int step = up != 0 && right != 0 ? kDiagonalCost : kStraightCost;
                Offer(next, cell, cost + step + (grid_->IsRoomy(next) ? 0 : kNarrowCost));
            }
        }
    }
}

void RouteSearch::Offer(Cell cell, Cell cameFrom, int cost) {
    Visit& visit = visits_[cell];
    // A closed cell is not reopened, even for a lower cost, which the overrated estimate makes
    // possible.
    if (visit.search == search_ && (visit.closed || visit.cost <= cost))
        return;
    visit = {search_, cost, cameFrom, false};

    const int width = grid_->Width();
    const int across = std::abs(cell % width - goal_ % width);
    const int along = std::abs(cell / width - goal_ / width);
    // For 5 cells across and 3 along, that is 3 diagonal and 2 straight steps: 3 * 17 + 2 * 12 =
    // 75, against a least real cost of 62.
    const int estimate = kDiagonalEstimate * std::min(across, along) + kStraightEstimate * std::abs(across - along);
    open_.push_back({cost + estimate, cell});
    std::push_heap(open_.begin(), open_.end());
}

std::vector<Vec2> RouteSearch::Waypoints() const {
    Points points{to_};
    const Cell start = grid_->CellAt(from_);
    // The exact ends stand in for the centres of their cells. When both lie in one cell, the goal
    // is its own predecessor and the loop adds nothing.
    for (Cell cell = visits_[goal_].cameFrom; cell != start; cell = visits_[cell].cameFrom)
        points.push_back(grid_->Centre(cell));
    points.push_back(from_);
    std::ranges::reverse(points);

    points = Subdivided(Straightened(*grid_, points));
    RoundCorners(*grid_, points);
    return points;
}

} // namespace Quorvane

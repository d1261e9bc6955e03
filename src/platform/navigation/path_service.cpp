/*
 * Builds walk grids from the registered shapes when they are first needed, and answers path
 * requests in order within a budget for each frame. Step works on the front request, and Work
 * begins or continues its search; one that runs out of budget stays in front for the next frame. A
 * change of shapes drops the grids, so a search under way has to begin again.
 */
#include "platform/navigation/path_service.h"

#include "platform/navigation/walk_shapes.h"

namespace Quorvane {
namespace {

/// Counted in cells rather than time, so that a replay gets its answers in the same frames.
constexpr int kCellsPerFrame = 2500;
/// What laying out the waypoints of one answer costs, in the same measure.
constexpr int kCellsPerAnswer = 500;

/// Moves one area, and all that are joined to it directly or through others, out of `areas`.
std::vector<Shape2D> TakeOnePiece(std::vector<Shape2D>& areas) {
    std::vector<Shape2D> piece{areas.back()};
    areas.pop_back();
    // The piece grows while it is walked: if A reaches B and B reaches C, A brings in B, whose own
    // turn brings in C. Areas count as joined when their bounding rectangles, one of them widened
    // by a cell, overlap.
    for (size_t i = 0; i < piece.size(); ++i) {
        const Rect extent = piece[i].Extent();
        const Rect reach{extent.min - WalkGrid::kCellSize, extent.max + WalkGrid::kCellSize};
        const auto joined =
            std::ranges::partition(areas, [&](const Shape2D& area) { return !reach.Overlaps(area.Extent()); });
        piece.insert(piece.end(), joined.begin(), joined.end());
        areas.erase(joined.begin(), joined.end());
    }
    return piece;
}

/// Gives the points depths that run evenly from the start's to the end's.
WalkPath InSpace(const std::vector<Vec2>& points, float firstZ, float lastZ) {
    WalkPath path;
    // Needs at least two points, or the share would be 0 / 0. RouteSearch::Waypoints gives at
    // least the start and the end. Of five points, the second lies a quarter of the way in depth.
    for (size_t i = 0; i < points.size(); ++i)
        path.waypoints.emplace_back(points[i], Lerp(firstZ, lastZ, float(i) / float(points.size() - 1)));
    return path;
}

} // namespace

void PathService::Add(WalkShape& shape) {
    shapes_.Join(shape);
    NoteChangeOfGround();
}

void PathService::Remove(WalkShape& shape) {
    shapes_.Leave(shape);
    NoteChangeOfGround();
}

void PathService::NoteChangeOfGround() {
    grids_.reset();
    // Only the front request can be in mid-search, and that search points into the grids just
    // dropped. Clearing the flag makes Work locate the ends and begin afresh on the new ones.
    if (!requests_.empty())
        requests_.front().searching = false;
}

const std::vector<WalkGrid>& PathService::Grids() {
    if (grids_)
        return *grids_;
    std::vector<Shape2D> areas;
    std::vector<Shape2D> obstacles;
    shapes_.ForEach(
        [&](const WalkShape& shape) { (shape.IsObstacle() ? obstacles : areas).push_back(shape.WorldShape()); });
    grids_ = std::vector<WalkGrid>();
    while (!areas.empty())
        grids_->emplace_back(TakeOnePiece(areas), obstacles);
    return *grids_;
}

bool PathService::IsWalkable(Vec3 point) {
    return std::ranges::any_of(Grids(), [&](const WalkGrid& grid) { return grid.IsWalkable(grid.CellAt(point)); });
}

std::optional<PathService::Ends> PathService::Locate(Vec2 from, Vec2 to) {
    struct Footing {
        const WalkGrid* grid = nullptr;
        Vec2 point{0};
    };
    const auto nearestFooting = [&](Vec2 point) {
        Footing nearest;
        for (const WalkGrid& grid : Grids()) {
            const std::optional<Vec2> snapped = grid.Snap(point);
            if (snapped && (!nearest.grid || glm::distance(*snapped, point) < glm::distance(nearest.point, point)))
                nearest = {&grid, *snapped};
        }
        return nearest;
    };
    const auto [grid, start] = nearestFooting(from);
    const auto [endGrid, end] = nearestFooting(to);
    // The grid is null when no ground is near enough to the start. Ends that snap to different
    // grids have no way between them, as each grid is a separate piece.
    if (!grid || grid != endGrid || !grid->AreConnected(grid->CellAt(start), grid->CellAt(end)))
        return std::nullopt;
    return Ends{grid, start, end};
}

void PathService::Enqueue(PathSeeker& seeker, Vec3 from, Vec3 to) {
    requests_.push_back({seeker, from, to, Time::Frame()});
}

void PathService::Cancel(const PathSeeker& seeker) {
    // This also abandons a search under way: the request that moves to the front is not marked as
    // searching, so Work calls Begin for it.
    std::erase_if(requests_, [&](const Request& request) { return request.seeker.Get() == &seeker; });
}

std::optional<WalkPath> PathService::Work(Request& request, int& budget) {
    if (!std::exchange(request.searching, true)) {
        const std::optional<Ends> ends = Locate(request.from, request.to);
        if (!ends)
            return WalkPath{};
        search_.Begin(*ends->grid, ends->from, ends->to);
    }
    if (!search_.Continue(budget))
        return std::nullopt;
    return InSpace(search_.Waypoints(), request.from.z, request.to.z);
}

void PathService::Step() {
    int budget = kCellsPerFrame;
    // Requests are queued in order of frame, so when the front one is from this frame, those
    // behind it are too. A search of 300 cells leaves 2500 - 300 - 500 = 1700 for the next
    // request; a budget below zero just ends the frame's work.
    while (budget > 0 && !requests_.empty() && requests_.front().frame != Time::Frame()) {
        const std::optional<WalkPath> path = Work(requests_.front(), budget);
        if (!path)
            return;
        budget -= kCellsPerAnswer;
        // Taken off the queue before the event is raised, because a handler may call Request or
        // Cancel, which alter the queue.
        const Ref<PathSeeker> seeker = requests_.front().seeker;
        requests_.pop_front();
        if (seeker && seeker->IsRunning())
            seeker->completed.Raise(*path);
    }
}

} // namespace Quorvane

#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/navigation/path_seeker.h"
#include "platform/navigation/route_search.h"
#include "platform/scene/roster.h"
#include "platform/scene/world.h"

namespace Quorvane {

class WalkShape;

/// Keeps a grid for each separate piece of ground, and answers the seekers' requests in turn, a bounded amount of work
/// in each frame.
class PathService final : public System {
public:
    PathService() : System(FramePhase::Replies) {}

    /// Whether a request would succeed, answered at once.
    bool IsReachable(Vec3 from, Vec3 to) { return Locate(from, to).has_value(); }
    /// Whether the point itself is on the ground, with no snapping.
    bool IsWalkable(Vec3 point);

    void Add(WalkShape& shape);
    void Remove(WalkShape& shape);
    void Enqueue(PathSeeker& seeker, Vec3 from, Vec3 to);
    void Cancel(const PathSeeker& seeker);
    void Step() override;

private:
    struct Request {
        Ref<PathSeeker> seeker;
        Vec3 from;
        Vec3 to;
        std::uint64_t frame;
        bool searching = false;
    };

    /// The two ends of a way that exists, on walkable ground.
    struct Ends {
        const WalkGrid* grid;
        Vec2 from;
        Vec2 to;
    };

    void NoteChangeOfGround();
    const std::vector<WalkGrid>& Grids();
    std::optional<Ends> Locate(Vec2 from, Vec2 to);
    /// Nothing when the budget ran out first.
    std::optional<WalkPath> Work(Request& request, int& budget);

    Roster<WalkShape> shapes_;
    std::optional<std::vector<WalkGrid>> grids_;
    std::deque<Request> requests_;
    RouteSearch search_;
};

} // namespace Quorvane

#include "pack/meshes/outline_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorvane {
namespace {

using Point = glm::dvec2;
/// Point indices in order round a loop; once holes are joined to it, a point may come twice.
using Loop = std::vector<uint32_t>;

constexpr uint32_t kNoPoint = std::numeric_limits<uint32_t>::max();
constexpr size_t kNoCorner = std::numeric_limits<size_t>::max();
/// How much more than the loops' own area the triangles may cover, as a share of it, before the fill is wrong.
constexpr double kAreaTolerance = 1e-6;

/// Positive when c lies to the left of the way from a to b.
double Cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// On its edges too, whichever way round the triangle runs.
bool InTriangle(Point a, Point b, Point c, Point point) {
    const double first = Cross(a, b, point);
    const double second = Cross(b, c, point);
    const double third = Cross(c, a, point);
    const bool anyLeft = first > 0 || second > 0 || third > 0;
    const bool anyRight = first < 0 || second < 0 || third < 0;
    return !(anyLeft && anyRight);
}

std::vector<Loop> ChainLoops(size_t pointCount, std::span<const std::array<uint32_t, 2>> segments) {
    std::vector<uint32_t> next(pointCount, kNoPoint);
    for (const auto& [from, to] : segments) {
        if (from >= pointCount || to >= pointCount || next[from] != kNoPoint)
            throw std::runtime_error("the outline's segments do not form loops");
        next[from] = to;
    }
    std::vector<bool> taken(pointCount, false);
    std::vector<Loop> loops;
    for (const auto& segment : segments) {
        Loop loop;
        for (uint32_t at = segment[0]; !taken[at]; at = next[at]) {
            if (next[at] == kNoPoint)
                throw std::runtime_error("the outline does not close");
            taken[at] = true;
            loop.push_back(at);
        }
        if (loop.empty())
            continue;
        if (next[loop.back()] != loop.front())
            throw std::runtime_error("the outline's loops run into each other");
        loops.push_back(std::move(loop));
    }
    return loops;
}

double AreaOf(const Loop& loop, const std::vector<Point>& points) {
    double twice = 0;
    for (size_t at = 0; at < loop.size(); ++at) {
        const Point a = points[loop[at]];
        const Point b = points[loop[(at + 1) % loop.size()]];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

bool Encloses(const Loop& loop, Point point, const std::vector<Point>& points) {
    bool inside = false;
    for (size_t at = 0; at < loop.size(); ++at) {
        const Point a = points[loop[at]];
        const Point b = points[loop[(at + 1) % loop.size()]];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// A loop that runs counter-clockwise round its inside, with its holes clockwise.
class Polygon {
public:
    Polygon(Loop outer, const std::vector<Point>& points) : corners_(std::move(outer)), points_(points) {}

    /// Makes the hole part of the outline, by a cut to it from the right and back along the same way.
    void Join(const Loop& hole) {
        const auto start = static_cast<size_t>(
            std::ranges::max_element(hole, {}, [&](uint32_t point) { return points_[point].x; }) - hole.begin());
        const Point from = points_[hole[start]];
        const size_t corner = CornerSeenFrom(from);
        Loop joined(corners_.begin(), corners_.begin() + static_cast<std::ptrdiff_t>(corner) + 1);
        for (size_t step = 0; step <= hole.size(); ++step)
            joined.push_back(hole[(start + step) % hole.size()]);
        joined.insert(joined.end(), corners_.begin() + static_cast<std::ptrdiff_t>(corner), corners_.end());
        corners_ = std::move(joined);
    }

    /// Cuts off one ear after another: a corner that turns left with no other point in its triangle.
    void Fill(std::vector<uint32_t>& triangles) const {
        const size_t count = corners_.size();
        std::vector<size_t> before(count);
        std::vector<size_t> after(count);
        for (size_t at = 0; at < count; ++at) {
            before[at] = (at + count - 1) % count;
            after[at] = (at + 1) % count;
        }
        size_t left = count;
        size_t at = 0;
        size_t tried = 0;
        while (left > 3) {
            // A whole round without an ear leaves corners in a line: they go too, as triangles of no area.
            const bool takesFlat = tried > left;
            if (IsEar(at, before, after, takesFlat) || tried > 2 * left) {
                triangles.insert(triangles.end(), {corners_[before[at]], corners_[at], corners_[after[at]]});
                after[before[at]] = after[at];
                before[after[at]] = before[at];
                at = before[at];
                --left;
                tried = 0;
            } else {
                at = after[at];
                ++tried;
            }
        }
        triangles.insert(triangles.end(), {corners_[before[at]], corners_[at], corners_[after[at]]});
    }

private:
    Point At(size_t corner) const { return points_[corners_[corner]]; }
    size_t Next(size_t corner) const { return (corner + 1) % corners_.size(); }
    size_t Previous(size_t corner) const { return (corner + corners_.size() - 1) % corners_.size(); }
    bool IsReflex(size_t corner) const { return Cross(At(Previous(corner)), At(corner), At(Next(corner))) < 0; }

    /// Whether `point` lies in the angle that the inside makes at the corner.
    bool OpensTowards(size_t corner, Point point) const {
        const Point previous = At(Previous(corner));
        const Point here = At(corner);
        const Point next = At(Next(corner));
        const bool leftOfIncoming = Cross(previous, here, point) >= 0;
        const bool leftOfOutgoing = Cross(here, next, point) >= 0;
        return Cross(previous, here, next) >= 0 ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
    }

    /// A corner that can be joined to `from` by a straight cut through the inside: the end of the nearest edge to the
    /// right, or the reflex corner that stands in front of it, nearest in angle to the horizontal.
    size_t CornerSeenFrom(Point from) const {
        size_t edge = kNoCorner;
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t at = 0; at < corners_.size(); ++at) {
            const Point a = At(at);
            const Point b = At(Next(at));
            if ((a.y > from.y) == (b.y > from.y))
                continue;
            const double x = a.x + (from.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= from.x && x < nearest) {
                nearest = x;
                edge = at;
            }
        }
        if (edge == kNoCorner)
            throw std::runtime_error("a hole of the outline lies outside it");

        size_t corner = At(edge).x >= At(Next(edge)).x ? edge : Next(edge);
        const Point hit(nearest, from.y);
        const Point end = At(corner);
        double leastSlope = std::numeric_limits<double>::infinity();
        for (size_t at = 0; at < corners_.size(); ++at) {
            const Point point = At(at);
            if (point == end || point.x <= from.x || !IsReflex(at) || !InTriangle(from, hit, end, point))
                continue;
            const double slope = std::abs(point.y - from.y) / (point.x - from.x);
            if (slope < leastSlope) {
                leastSlope = slope;
                corner = at;
            }
        }
        // A corner where an earlier hole was joined comes twice: take the copy that opens towards this hole.
        for (size_t at = 0; at < corners_.size(); ++at) {
            if (corners_[at] == corners_[corner] && OpensTowards(at, from))
                return at;
        }
        return corner;
    }

    bool IsEar(size_t at, const std::vector<size_t>& before, const std::vector<size_t>& after, bool takesFlat) const {
        const Point a = At(before[at]);
        const Point b = At(at);
        const Point c = At(after[at]);
        const double turn = Cross(a, b, c);
        if (turn < 0 || (turn == 0 && !takesFlat))
            return false;
        for (size_t other = after[after[at]]; other != before[at]; other = after[other]) {
            const Point point = At(other);
            if (point != a && point != b && point != c && InTriangle(a, b, c, point))
                return false;
        }
        return true;
    }

    Loop corners_;
    const std::vector<Point>& points_;
};

void CheckCover(const std::vector<uint32_t>& triangles, double loopsArea, const std::vector<Point>& points) {
    double covered = 0;
    for (size_t at = 0; at < triangles.size(); at += 3)
        covered += std::abs(Cross(points[triangles[at]], points[triangles[at + 1]], points[triangles[at + 2]])) / 2;
    if (std::abs(covered - loopsArea) > kAreaTolerance * loopsArea)
        throw std::runtime_error("the outline's loops could not be filled: they cross or touch");
}

} // namespace

std::vector<uint32_t> FillOutline(std::span<const Vec2> flatPoints, std::span<const std::array<uint32_t, 2>> segments) {
    const std::vector<Point> points(flatPoints.begin(), flatPoints.end());
    std::vector<Loop> loops = ChainLoops(points.size(), segments);
    std::vector<double> areas;
    for (const Loop& loop : loops)
        areas.push_back(AreaOf(loop, points));
    if (loops.empty())
        return {};

    // The largest loop is an outer one, and says which way round the outer ones run.
    const double largest = *std::ranges::max_element(areas, {}, [](double area) { return std::abs(area); });
    const bool isClockwise = largest < 0;
    if (isClockwise) {
        for (size_t at = 0; at < loops.size(); ++at) {
            std::ranges::reverse(loops[at]);
            areas[at] = -areas[at];
        }
    }

    std::vector<std::vector<size_t>> holesOf(loops.size());
    for (size_t hole = 0; hole < loops.size(); ++hole) {
        if (areas[hole] >= 0)
            continue;
        // Its outline is the smallest outer loop round it; islands in holes are outer loops of their own.
        size_t owner = kNoCorner;
        for (size_t outer = 0; outer < loops.size(); ++outer) {
            if (areas[outer] > 0 && Encloses(loops[outer], points[loops[hole].front()], points) &&
                (owner == kNoCorner || areas[outer] < areas[owner]))
                owner = outer;
        }
        if (owner == kNoCorner)
            throw std::runtime_error("a hole of the outline lies outside it");
        holesOf[owner].push_back(hole);
    }

    std::vector<uint32_t> triangles;
    double loopsArea = 0;
    for (size_t outer = 0; outer < loops.size(); ++outer) {
        if (areas[outer] <= 0)
            continue;
        loopsArea += areas[outer];
        // From the right, so that each cut meets the outline or a hole already joined.
        std::vector<size_t>& holes = holesOf[outer];
        const auto rightmost = [&](size_t hole) {
            return std::ranges::max(loops[hole], {}, [&](uint32_t point) { return points[point].x; });
        };
        std::ranges::sort(holes, [&](size_t a, size_t b) { return points[rightmost(a)].x > points[rightmost(b)].x; });
        Polygon polygon(loops[outer], points);
        for (const size_t hole : holes) {
            polygon.Join(loops[hole]);
            loopsArea += areas[hole];
        }
        polygon.Fill(triangles);
    }
    CheckCover(triangles, loopsArea, points);

    if (isClockwise) {
        for (size_t at = 0; at < triangles.size(); at += 3)
            std::swap(triangles[at + 1], triangles[at + 2]);
    }
    return triangles;
}

} // namespace Quorvane

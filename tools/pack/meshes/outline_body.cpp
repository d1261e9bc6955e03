#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "pack/meshes/outline_fill.h"
#include "pack/meshes/shapes.h"

namespace Quorvane {
namespace {

constexpr int kHalfOpaque = 128;
/// Keeps the outline this far from every grid point, in cells, so that no triangle is a sliver.
constexpr float kLeastDistance = 0.08f;
/// Below one half, thin parts stay plumper than a round section would leave them.
constexpr float kPlumpness = 0.4f;
constexpr float kOverRelaxation = 1.7f;
constexpr float kSmoothing = 0.7f;
constexpr int kShapeRounds = 1;
constexpr int kNormalRounds = 4;

/// A picture's opaque part, with y up.
class Silhouette {
public:
    explicit Silhouette(const Bitmap& picture) : picture_(picture) {
        for (int y = -1; y < picture.height; ++y) {
            for (int x = -1; x < picture.width; ++x) {
                if (Covers(x, y) != Covers(x + 1, y))
                    edge_.emplace_back(x + 1, y + 0.5f);
                if (Covers(x, y) != Covers(x, y + 1))
                    edge_.emplace_back(x + 0.5f, y + 1);
            }
        }
        if (edge_.empty())
            throw std::runtime_error("the drawing has no opaque part to take an outline from");
        min = max = edge_.front();
        for (const Vec2& point : edge_) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    /// Positive inside.
    float SignedDistance(Vec2 point) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2& edge : edge_)
            nearest = std::min(nearest, glm::dot(edge - point, edge - point));
        const glm::ivec2 pixel = glm::floor(point);
        return Covers(pixel.x, pixel.y) ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

    /// The mean of the covered pixels within `reach`, from 0 to 1.
    float Brightness(Vec2 point, float reach) const {
        const glm::ivec2 from = glm::floor(point - reach);
        const glm::ivec2 to = glm::floor(point + reach);
        float sum = 0;
        float most = 0;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                if (!Covers(x, y))
                    continue;
                sum += Pixel(x, y)[0] + Pixel(x, y)[1] + Pixel(x, y)[2];
                most += 3 * 255;
            }
        }
        return most > 0 ? sum / most : 0;
    }

    Vec2 min{};
    Vec2 max{};

private:
    const uint8_t* Pixel(int x, int y) const { return picture_.At(x, picture_.height - 1 - y); }
    bool Covers(int x, int y) const {
        return x >= 0 && y >= 0 && x < picture_.width && y < picture_.height && Pixel(x, y)[3] >= kHalfOpaque;
    }

    const Bitmap& picture_;
    std::vector<Vec2> edge_;
};

/// Points over a silhouette, with a margin of outside points all round.
struct Grid {
    struct Point {
        Vec2 pixel{};
        /// In cells; positive inside.
        float distance = 0;
        /// From 0 to 1.
        float height = 0;

        bool IsInside() const { return distance > 0; }
    };

    size_t columns = 0;
    float cellSize = 0;
    std::vector<Point> points;
};

Grid LayGrid(const Silhouette& silhouette, int detail) {
    const Vec2 span = silhouette.max - silhouette.min;
    Grid grid;
    grid.cellSize = std::max(span.x, span.y) / detail;
    const Vec2 cells = glm::ceil(span / grid.cellSize) + 1.0f;
    const Vec2 corner = (silhouette.min + silhouette.max - cells * grid.cellSize) / 2.0f;
    grid.columns = static_cast<size_t>(cells.x) + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (size_t column = 0; column < grid.columns; ++column) {
            const Vec2 pixel = corner + Vec2(column, row) * grid.cellSize;
            const float distance = silhouette.SignedDistance(pixel) / grid.cellSize;
            grid.points.push_back({pixel, std::copysign(std::max(std::abs(distance), kLeastDistance), distance)});
        }
    }
    return grid;
}

/// Blows up a membrane that is pinned along the outline, by relaxing each point towards its neighbours.
void Inflate(Grid& grid, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        for (size_t at = 0; at < grid.points.size(); ++at) {
            Grid::Point& point = grid.points[at];
            if (!point.IsInside())
                continue;
            float sum = 1;
            float weight = 4;
            for (const size_t beside : {at - 1, at + 1, at - grid.columns, at + grid.columns}) {
                const Grid::Point& neighbour = grid.points[beside];
                if (neighbour.IsInside())
                    sum += neighbour.height;
                else
                    weight -= neighbour.distance / point.distance;
            }
            point.height = std::lerp(point.height, sum / weight, kOverRelaxation);
        }
    }
    const float highest = std::ranges::max(grid.points, {}, &Grid::Point::height).height;
    for (Grid::Point& point : grid.points)
        point.height = point.height > 0 ? std::pow(point.height / highest, kPlumpness) : 0;
}

void Carve(Grid& grid, const Silhouette& silhouette, float relief) {
    std::vector<float> brightness;
    for (const Grid::Point& point : grid.points)
        brightness.push_back(silhouette.Brightness(point.pixel, grid.cellSize * 0.75f));
    const float brightest = std::max(std::ranges::max(brightness), 0.01f);
    for (size_t at = 0; at < grid.points.size(); ++at)
        grid.points[at].height *= 1 - relief * (1 - brightness[at] / brightest);
}

/// The grid's triangles cut along the outline: the body's front, with pixels for x and y and the height for z.
struct Face {
    explicit Face(const Grid& grid) : grid_(grid) {
        for (size_t at = 0; at + grid.columns + 1 < grid.points.size(); ++at) {
            if (at % grid.columns == grid.columns - 1)
                continue;
            AddClipped({at, at + grid.columns, at + 1});
            AddClipped({at + 1, at + grid.columns, at + grid.columns + 1});
        }
    }

    std::vector<Vec3> points;
    std::vector<uint32_t> triangles;
    /// The outline's segments, running the same way round as the triangles.
    std::vector<std::array<uint32_t, 2>> rim;

private:
    /// The grid point itself when both are the same, or else where the outline crosses between the two.
    uint32_t PointBetween(size_t first, size_t second) {
        const auto [known, isNew] = indices_.try_emplace(std::minmax(first, second), points.size());
        const Grid::Point& a = grid_.points[first];
        const Grid::Point& b = grid_.points[second];
        if (isNew && first == second)
            points.emplace_back(a.pixel, a.height);
        else if (isNew)
            points.emplace_back(glm::mix(a.pixel, b.pixel, a.distance / (a.distance - b.distance)), 0);
        return known->second;
    }

    void AddClipped(const std::array<size_t, 3>& corners) {
        std::vector<uint32_t> polygon;
        std::array<uint32_t, 2> segment{};
        for (size_t side = 0; side < corners.size(); ++side) {
            const size_t from = corners[side];
            const size_t to = corners[(side + 1) % corners.size()];
            const bool startsInside = grid_.points[from].IsInside();
            if (startsInside)
                polygon.push_back(PointBetween(from, from));
            if (startsInside != grid_.points[to].IsInside())
                polygon.push_back(segment[startsInside ? 0 : 1] = PointBetween(from, to));
        }
        for (size_t corner = 2; corner < polygon.size(); ++corner)
            triangles.insert(triangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
        if (segment[0] != segment[1])
            rim.push_back(segment);
    }

    const Grid& grid_;
    std::map<std::pair<size_t, size_t>, uint32_t> indices_;
};

/// A flat face is filled from its rim alone, with the grid's inner points left out: they would only add triangles, as
/// many as the grid has cells, where the rim needs about as many as it has points.
void FillFromRim(Face& face) {
    const std::vector<Vec2> flat(face.points.begin(), face.points.end());
    const std::vector<uint32_t> triangles = FillOutline(flat, face.rim);
    constexpr uint32_t kLeftOut = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> kept(face.points.size(), kLeftOut);
    std::vector<Vec3> points;
    for (auto& segment : face.rim) {
        for (uint32_t& point : segment) {
            if (kept[point] == kLeftOut) {
                kept[point] = static_cast<uint32_t>(points.size());
                points.push_back(face.points[point]);
            }
            point = kept[point];
        }
    }
    face.triangles.clear();
    for (const uint32_t corner : triangles)
        face.triangles.push_back(kept[corner]);
    face.points = std::move(points);
}

/// Joins front and back, whose vertices are the face's points twice over.
void AddWalls(MeshData& mesh, const Face& face) {
    const auto backStart = static_cast<uint32_t>(face.points.size());
    std::map<uint32_t, uint32_t> frontCopies;
    const auto copyOf = [&](uint32_t point) {
        const auto [copy, isNew] = frontCopies.try_emplace(point, mesh.vertices.size());
        if (isNew) {
            mesh.vertices.insert(mesh.vertices.end(), {mesh.vertices[point], mesh.vertices[point + backStart]});
            mesh.uvs.insert(mesh.uvs.end(), {mesh.uvs[point], mesh.uvs[point]});
        }
        return copy->second;
    };
    for (const auto& segment : face.rim) {
        const uint32_t from = copyOf(segment[0]);
        const uint32_t to = copyOf(segment[1]);
        mesh.submeshes[0].insert(mesh.submeshes[0].end(), {to, from, from + 1, to, from + 1, to + 1});
    }
}

/// Front and back meet at the rim; with the same normal there, no seam shows.
void BlendRimNormals(MeshData& mesh, const Face& face) {
    for (const auto& [point, next] : face.rim) {
        Vec3& front = mesh.normals[point];
        if (front.x != 0 || front.y != 0)
            front = mesh.normals[point + face.points.size()] = glm::normalize(Vec3(front.x, front.y, 0));
    }
}

/// The grid meets the steep sides unevenly, which would scallop the outline and the highlights. This moves each value
/// towards the mean of its neighbours, the more the steeper it lies; the rim and flat engraving stay as they are.
void SmoothSides(std::vector<Vec3>& values, const MeshData& mesh, int rounds) {
    const std::vector<uint32_t>& corners = mesh.submeshes[0];
    for (int round = 0; round < rounds; ++round) {
        std::vector<Vec4> sums(values.size());
        for (size_t at = 0; at < corners.size(); ++at)
            sums[corners[at]] += Vec4(values[corners[at - at % 3 + (at + 1) % 3]], 1);
        for (size_t at = 0; at < values.size(); ++at) {
            const float steepness = glm::length(Vec2(mesh.normals[at]));
            if (mesh.vertices[at].z != 0 && sums[at].w > 0)
                values[at] = glm::mix(values[at], Vec3(sums[at]) / sums[at].w, steepness * kSmoothing);
        }
    }
}

} // namespace

MeshData MakeOutlineBody(const Bitmap& picture, const OutlineBody& body) {
    const bool isRounded = body.section == OutlineBody::Section::Rounded;
    const Silhouette silhouette(picture);
    Grid grid = LayGrid(silhouette, body.detail);
    if (isRounded) {
        Inflate(grid, 8 * body.detail);
        Carve(grid, silhouette, body.relief);
    }
    Face face(grid);
    if (face.triangles.empty())
        throw std::runtime_error("the drawing is too thin for its outline: raise detail");
    if (!isRounded)
        FillFromRim(face);

    MeshData mesh;
    const Vec2 centre = (silhouette.min + silhouette.max) / 2.0f;
    const float unitsPerPixel = body.width / (grid.cellSize * body.detail);
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec3& point : face.points) {
            const float z = side * body.depth / 2 * (isRounded ? point.z : 1);
            mesh.vertices.emplace_back((Vec2(point) - centre) * unitsPerPixel, z);
            Vec2 uv = glm::clamp(Vec2(point) / Vec2(picture.width, picture.height), 0.0f, 1.0f);
            if (body.splitsUvs)
                uv.x = (uv.x + (side > 0 ? 1 : 0)) / 2;
            mesh.uvs.push_back(uv);
        }
    }
    mesh.submeshes = {face.triangles};
    for (auto corner = face.triangles.rbegin(); corner != face.triangles.rend(); ++corner)
        mesh.submeshes[0].push_back(*corner + static_cast<uint32_t>(face.points.size()));

    if (!isRounded)
        AddWalls(mesh, face);
    mesh.ComputeNormals();
    if (isRounded) {
        SmoothSides(mesh.vertices, mesh, kShapeRounds);
        mesh.ComputeNormals();
        BlendRimNormals(mesh, face);
        SmoothSides(mesh.normals, mesh, kNormalRounds);
        std::ranges::transform(mesh.normals, mesh.normals.begin(), Normalized<Vec3>);
    }
    return mesh;
}

} // namespace Quorvane

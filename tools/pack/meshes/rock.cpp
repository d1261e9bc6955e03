/*
 * Builds a convex boulder from a size, a seed and a roughness. MakeRock spreads points over a worn
 * ball, stretches them to the size, wraps them in a hull and then projects a texture onto its
 * triangles. One Dice is handed through the making of the points, so the number and order of its
 * draws are part of the result: one draw more or less gives every later point another place.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>

#include "pack/meshes/shapes.h"

namespace Quorvane {
namespace {

constexpr int kPointCount = 302;
constexpr int kFacetCount = 14;
constexpr float kFacetSharpness = 12;
constexpr float kDeepestFacet = 0.45f;
constexpr float kPointJitter = 0.05f;

using Triangle = std::array<uint32_t, 3>;

/// Draws without the standard distributions, whose results differ from one library to the next.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    // The 24 bits that are kept fit a float exactly, so the share may be 0 but stays below 1. All
    // 32 bits could round up to 1.
    float Share() { return static_cast<float>(generator_() >> 8) / (1 << 24); }
    // Braces evaluate from left to right, which settles the axis that each draw goes to.
    Vec3 InCube() { return Vec3{Share(), Share(), Share()} * 2.0f - 1.0f; }

private:
    std::mt19937 generator_;
};

/// One of `count` directions that are spread evenly over the sphere, on a spiral and so on no ring.
Vec3 SpreadDirection(int index, int count) {
    // Equal steps in height cut equal areas from a sphere. The half step keeps clear of the poles:
    // for 14 directions, y runs from 0.93 to -0.93.
    const float y = 1 - (2.0f * index + 1) / count;
    const float angle = 2 * std::numbers::pi_v<float> * index / std::numbers::phi_v<float>;
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

/// Points on a ball from which random planes have been worn off. The smooth maximum keeps it convex.
std::vector<Vec3> WornBall(Dice& dice, float roughness) {
    std::vector<Vec3> facets;
    for (int facet = 0; facet < kFacetCount; ++facet) {
        const Vec3 normal = glm::normalize(SpreadDirection(facet, kFacetCount) + dice.InCube() * 0.45f);
        // Dividing by the plane's distance makes the dot product below exceed 1 just where a ray
        // meets the plane inside the ball. At a roughness of 1 the distance lies between 0.55 and
        // about 0.87.
        facets.push_back(normal / (1 - kDeepestFacet * std::sqrt(roughness) * (0.3f + 0.7f * dice.Share())));
    }
    std::vector<Vec3> points;
    for (int point = 0; point < kPointCount; ++point) {
        const Vec3 direction = glm::normalize(SpreadDirection(point, kPointCount) + dice.InCube() * kPointJitter);
        // The ball itself counts as 1. A facet at 0.55, met head-on, adds 1.82 to the power of 12,
        // about 1300, and the root below puts the point at 0.55. Where ball and facets weigh
        // alike, the edge between them comes out rounded.
        float sum = 1;
        for (const Vec3& facet : facets)
            sum += std::pow(std::max(0.0f, glm::dot(direction, facet)), kFacetSharpness);
        points.push_back(direction / std::pow(sum, 1 / kFacetSharpness));
    }
    return points;
}

void FitInto(std::vector<Vec3>& points, Vec3 size) {
    Bounds bounds;
    for (const Vec3& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    for (Vec3& point : points)
        point = (point - bounds.Center()) / bounds.Size() * size;
}

/// Grows a hull from two back-to-back triangles: each further point replaces the faces that it sees.
std::vector<Triangle> ConvexHull(const std::vector<Vec3>& points) {
    std::vector<Triangle> faces{{0, 1, 2}, {0, 2, 1}};
    for (uint32_t next = 3; next < points.size(); ++next) {
        std::set<std::pair<uint32_t, uint32_t>> seenEdges;
        std::erase_if(faces, [&](const Triangle& face) {
            const glm::dvec3 a = points[face[0]];
            const glm::dvec3 normal = glm::cross(glm::dvec3(points[face[1]]) - a, glm::dvec3(points[face[2]]) - a);
            // A point in the plane of a face does not see it, and a point inside the hull sees
            // none, so it is left out.
            if (glm::dot(normal, glm::dvec3(points[next]) - a) <= 0)
                return false;
            seenEdges.insert({{face[0], face[1]}, {face[1], face[2]}, {face[2], face[0]}});
            return true;
        });
        for (const auto& [from, to] : seenEdges) {
            // An edge that was also seen in reverse lies inside the hole. The others are its rim,
            // and they keep their direction so that the new faces wind like the old.
            if (!seenEdges.contains({to, from}))
                faces.push_back({from, to, next});
        }
    }
    return faces;
}

int LongestAxis(Vec3 vector) {
    const Vec3 lengths = glm::abs(vector);
    if (lengths.x >= lengths.y && lengths.x >= lengths.z)
        return 0;
    return lengths.y >= lengths.z ? 1 : 2;
}

/// Projects each triangle along the axis that it faces most, so that the texture is pinched nowhere.
MeshData WithBoxUvs(const MeshData& smooth, const std::vector<Triangle>& faces, float span) {
    MeshData mesh;
    mesh.submeshes.resize(1);
    std::map<std::pair<uint32_t, int>, uint32_t> copies;
    for (const Triangle& face : faces) {
        const int axis = LongestAxis(smooth.normals[face[0]] + smooth.normals[face[1]] + smooth.normals[face[2]]);
        for (const uint32_t corner : face) {
            // A vertex is copied once for each axis that its triangles face, as each projection
            // gives it another UV.
            const auto [copy, isNew] = copies.try_emplace({corner, axis}, static_cast<uint32_t>(mesh.vertices.size()));
            mesh.submeshes[0].push_back(copy->second);
            if (!isNew)
                continue;
            const Vec3 point = smooth.vertices[corner];
            mesh.vertices.push_back(point);
            mesh.normals.push_back(smooth.normals[corner]);
            mesh.uvs.push_back(Vec2(axis == 0 ? point.z : point.x, axis == 1 ? point.z : point.y) / span + 0.5f);
        }
    }
    return mesh;
}

} // namespace

MeshData MakeRock(Vec3 size, unsigned seed, float roughness) {
    Dice dice(seed);
    MeshData smooth;
    smooth.vertices = WornBall(dice, std::clamp(roughness, 0.0f, 1.0f));
    FitInto(smooth.vertices, size);
    const std::vector<Triangle> faces = ConvexHull(smooth.vertices);
    smooth.submeshes.resize(1);
    for (const Triangle& face : faces)
        smooth.submeshes[0].insert(smooth.submeshes[0].end(), face.begin(), face.end());
    // This has to come before the vertices are split: the copies then share one normal, and no
    // shading seam shows where the projection changes.
    smooth.ComputeNormals();
    return WithBoxUvs(smooth, faces, size[LongestAxis(size)]);
}

} // namespace Quorvane

/*
 * Makes flat sheets, boxes and turned bodies, all by way of AddGrid. Each maker hands it a
 * function that gives the position, normal and UV for a column and a row, and AddGrid joins each
 * point to its neighbours below and to the left. As the winding is settled there, a maker must let
 * its columns run to the right as seen from outside, or its triangles face inwards.
 */
#include "pack/meshes/shapes.h"

#include <cmath>
#include <numbers>

namespace Quorvane {
namespace {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

MeshData EmptyShape() {
    MeshData mesh;
    mesh.submeshes.resize(1);
    return mesh;
}

void AddTriangleUnlessFlat(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& at = mesh.vertices;
    // Corners coincide at a lathe's poles and at profile points given twice. Such triangles have
    // no area, but their vertices stay, since each carries its own normal and UV.
    if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a])
        mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
}

/// Adds a sheet of points whose columns run to the right and rows upwards, as seen from its front.
void AddGrid(MeshData& mesh, size_t columns, size_t rows, const auto& pointAt) {
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const auto corner = static_cast<uint32_t>(mesh.vertices.size());
            const SurfacePoint point = pointAt(column, row);
            mesh.vertices.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(point.uv);
            if (row == 0 || column == 0)
                continue;
            // The new point closes the cell to its lower left. With three columns, point 4 adds
            // the triangles 0, 3, 1 and 1, 3, 4, both clockwise from the front.
            const auto below = static_cast<uint32_t>(corner - columns);
            AddTriangleUnlessFlat(mesh, below - 1, corner - 1, below);
            AddTriangleUnlessFlat(mesh, below, corner - 1, corner);
        }
    }
}

/// Where a side of a box is divided, so that its rounded edges have points to bend at.
std::vector<float> BevelStops(float half, float bevel) {
    if (bevel <= 0)
        return {-half, half};
    // For a half of 1 and a bevel of 0.2: -1, -0.9, -0.8, 0.8, 0.9, 1. When the bevel equals the
    // half, the middle two meet at 0 and the cells between them are dropped as flat.
    return {-half, bevel / 2 - half, bevel - half, half - bevel, half - bevel / 2, half};
}

Vec2 DirectionOrZero(Vec2 vector) {
    // Normalizing a zero vector would give NaN.
    return vector == Vec2(0) ? vector : glm::normalize(vector);
}

} // namespace

MeshData MakeQuad(Vec2 size, int columns, int rows) {
    MeshData mesh = EmptyShape();
    AddGrid(mesh, columns + 1, rows + 1, [&](size_t column, size_t row) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        return SurfacePoint{Vec3((uv - 0.5f) * size, 0), {0, 0, -1}, uv};
    });
    return mesh;
}

MeshData MakeBox(Vec3 size, float bevel) {
    MeshData mesh = EmptyShape();
    const Vec3 half = size / 2.0f;
    // A larger bevel would turn the inner box below inside out.
    bevel = std::min({bevel, half.x, half.y, half.z});
    for (const Vec3& facing : {Vec3(0, 0, -1), {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}}) {
        // The top and bottom need an up of their own, because the cross product with a parallel
        // one is zero.
        const Vec3 up = facing.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, facing.y);
        const Vec3 right = glm::cross(facing, up);
        const std::vector<float> xs = BevelStops(glm::dot(glm::abs(right), half), bevel);
        const std::vector<float> ys = BevelStops(glm::dot(glm::abs(up), half), bevel);
        AddGrid(mesh, xs.size(), ys.size(), [&](size_t column, size_t row) {
            const Vec2 uv = Vec2(xs[column] / xs.back(), ys[row] / ys.back()) * 0.5f + 0.5f;
            const Vec3 onBox = facing * half + right * xs[column] + up * ys[row];
            if (bevel <= 0)
                return SurfacePoint{onBox, facing, uv};
            // The nearest point of a box that is smaller by the bevel. Pushing out from it by the
            // bevel leaves flat parts where they are and rounds the rest: with a half of 1 and a
            // bevel of 0.2, a corner at 1 moves to 0.92 on each axis.
            const Vec3 inner = glm::clamp(onBox, bevel - half, half - bevel);
            const Vec3 normal = glm::normalize(onBox - inner);
            return SurfacePoint{inner + normal * bevel, normal, uv};
        });
    }
    return mesh;
}

MeshData MakeLathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<float> lengths{0};
    for (size_t point = 1; point < profile.size(); ++point)
        lengths.push_back(lengths.back() + glm::distance(profile[point - 1], profile[point]));

    MeshData mesh = EmptyShape();
    AddGrid(mesh, sides + 1, profile.size(), [&](size_t column, size_t row) {
        const Vec2 point = profile[row];
        const Vec2 before = profile[row == 0 ? 0 : row - 1];
        const Vec2 after = profile[std::min(row + 1, profile.size() - 1)];
        // A point given twice has no direction on one side, so its normal follows the other side
        // alone. In (1,0), (1,1), (1,1), (0,1) the second point faces outwards and the third faces
        // up. This also shows that a profile must climb on its outside for its normals to point
        // out.
        const Vec2 along = DirectionOrZero(DirectionOrZero(point - before) + DirectionOrZero(after - point));
        // The last column lies exactly on the first, and the seam is at the back.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(column % sides) / sides;
        const Vec3 outwards(-std::sin(angle), 0, std::cos(angle));
        const Vec2 uv(static_cast<float>(column) / sides, lengths[row] / lengths.back());
        return SurfacePoint{outwards * point.x + Vec3(0, point.y, 0), outwards * along.y - Vec3(0, along.x, 0), uv};
    });
    return mesh;
}

} // namespace Quorvane

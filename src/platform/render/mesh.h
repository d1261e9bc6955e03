#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace Quorvane {

/// What a mesh is made from. Normals, UVs and tangents are empty or one for each vertex.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
    /// Three indices a triangle, whose front faces along cross(b - a, c - a). An empty submesh keeps its place.
    std::vector<std::vector<uint32_t>> submeshes;

    /// Gives each vertex the mean normal of the triangles that use it.
    void ComputeNormals();
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangles to draw or to cast against. A mesh never changes, so it can be shared freely.
class Mesh : public Asset {
public:
    ASSET_KIND("Mesh")

    /// Throws std::runtime_error when an index names no vertex or a triangle is incomplete.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int SubmeshCount() const { return static_cast<int>(data_.submeshes.size()); }
    bool HasNormals() const { return data_.normals.size() == data_.vertices.size(); }
    bool HasUvs() const { return data_.uvs.size() == data_.vertices.size(); }

private:
    MeshData data_;
    Bounds bounds_;
};

} // namespace Quorvane

/*
 * Turns a mesh into one interleaved vertex buffer and one index buffer that holds its submeshes
 * end to end, so that each submesh is drawn as a range of it.
 */
#include "platform/render/gl/gpu_mesh.h"

#include <cstddef>

namespace Quorvane {
namespace {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    MeshData data = mesh.Data();
    if (!mesh.HasNormals())
        data.ComputeNormals();
    // Missing uvs become zero, so the loop can index all three arrays alike.
    data.uvs.resize(data.vertices.size(), Vec2(0));

    std::vector<MeshVertex> vertices;
    for (size_t i = 0; i < data.vertices.size(); ++i)
        vertices.push_back({data.vertices[i], data.normals[i], data.uvs[i]});
    return vertices;
}

} // namespace

GpuMesh::GpuMesh(const Mesh& source) : starts_{0} {
    std::vector<uint32_t> indices;
    for (const auto& submesh : source.Data().submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        // Submeshes of 6 and 3 indices give 0, 6, 9, so Draw(1) takes 3 indices from 6.
        starts_.push_back(indices.size());
    }

    // Bound first, since the vertex array records the index buffer and attributes set after it.
    glBindVertexArray(layout_);
    FillBuffer<MeshVertex>(GL_ARRAY_BUFFER, vertices_, Interleave(source), GL_STATIC_DRAW);
    FillBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    DescribeAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    DescribeAttribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    DescribeAttribute<MeshVertex>(2, 2, GL_FLOAT, offsetof(MeshVertex, uv));
}

void GpuMesh::Draw(int submesh) const {
    glBindVertexArray(layout_);
    DrawIndexed(starts_[submesh], starts_[submesh + 1] - starts_[submesh]);
}

} // namespace Quorvane

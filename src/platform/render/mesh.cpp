/*
 * Prepares triangle data and checks it. `ComputeNormals` works on raw data, before the constructor
 * of `Mesh` has checked the indices, so they must already name vertices.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane {

void MeshData::ComputeNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (const auto& indices : submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3& a = vertices[indices[i]];
            // Left unnormalised, its length is twice the triangle's area, so larger triangles
            // weigh more in the mean.
            const Vec3 areaNormal = glm::cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a);
            for (size_t corner = i; corner < i + 3; ++corner)
                normals[indices[corner]] += areaNormal;
        }
    }
    for (Vec3& normal : normals) {
        // The areas of a small model's triangles are far too small for `Normalized`.
        if (const float length = glm::length(normal); length > 0)
            normal /= length;
    }
}

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
    const auto namesNoVertex = [this](uint32_t index) { return index >= data_.vertices.size(); };
    for (const auto& indices : data_.submeshes) {
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, namesNoVertex))
            throw std::runtime_error("the mesh has a broken triangle");
    }

    // Starting from a vertex keeps the origin out of the box: x values of 2 and 5 give 2..5, not
    // 0..5. Without vertices the box stays zero.
    if (!data_.vertices.empty())
        bounds_ = {data_.vertices.front(), data_.vertices.front()};
    for (const Vec3& vertex : data_.vertices)
        bounds_ = {glm::min(bounds_.min, vertex), glm::max(bounds_.max, vertex)};
}

} // namespace Quorvane

/*
 * Cuts a node's mesh in two by a plane. Slice checks the node and brings the plane into mesh
 * space, and SliceMesh does the rest. It sorts and splits the triangles submesh by submesh while
 * gathering the crossing points in one list. From that list comes a single section, which closes
 * both halves and also gives the two core plates. Submeshes keep their order throughout, since
 * materials are matched to them by index.
 */
#include "workshop/slicer/slicer.h"

#include "platform/render/mesh_renderer.h"

namespace Quorvane {
namespace {

/// Which of its optional lists a mesh has.
struct Channels {
    // All are on by default, which suits the core plates: a section's corners have every channel
    // filled.
    bool normals = true;
    bool uvs = true;
    bool tangents = true;

    static Channels Of(const Mesh& mesh) {
        // A tangent list of another length than the vertices counts as absent, so that reading it
        // by vertex index stays within bounds.
        return {mesh.HasNormals(), mesh.HasUvs(), mesh.Data().tangents.size() == mesh.Data().vertices.size()};
    }
};

/// Gathers triangles into a mesh in which every corner is a vertex of its own.
class HullBuilder {
public:
    HullBuilder(Channels channels, size_t triangleCount) : channels_(channels) {
        const size_t corners = triangleCount * 3;
        data_.vertices.reserve(corners);
        data_.normals.reserve(channels.normals ? corners : 0);
        data_.uvs.reserve(channels.uvs ? corners : 0);
        data_.tangents.reserve(channels.tangents ? corners : 0);
    }

    /// An index past the last submesh begins a new one.
    void Add(size_t submesh, const std::vector<Triangle>& triangles) {
        // The index itself is not kept: with 2 submeshes, an index of 2 or of 7 both make the
        // third. Callers must therefore add submeshes in order, from 0.
        auto& indices = submesh < data_.submeshes.size() ? data_.submeshes[submesh] : data_.submeshes.emplace_back();
        indices.reserve(indices.size() + triangles.size() * 3);
        for (const Triangle& triangle : triangles) {
            for (const TriangleCorner& corner : triangle)
                indices.push_back(AddVertex(corner));
        }
    }

    // Moves the data out, so a builder makes one mesh.
    std::shared_ptr<Mesh> Finish() { return std::make_shared<Mesh>(std::move(data_)); }

private:
    uint32_t AddVertex(const TriangleCorner& corner) {
        data_.vertices.push_back(corner.position);
        if (channels_.normals)
            data_.normals.push_back(corner.normal);
        if (channels_.uvs)
            data_.uvs.push_back(corner.uv);
        if (channels_.tangents)
            data_.tangents.push_back(corner.tangent);
        return static_cast<uint32_t>(data_.vertices.size() - 1);
    }

    Channels channels_;
    MeshData data_;
};

std::vector<SlicedSubmesh> SplitTriangles(const Mesh& mesh, const Plane& plane, std::vector<Vec3>& crossings) {
    const MeshData& data = mesh.Data();
    const Channels channels = Channels::Of(mesh);
    const auto corner = [&](uint32_t vertex) {
        // Channels that the mesh lacks are filled with zeros, so that splitting can treat all
        // corners alike. HullBuilder leaves them out again.
        return TriangleCorner{data.vertices[vertex], channels.normals ? data.normals[vertex] : Vec3(0),
                              channels.uvs ? data.uvs[vertex] : Vec2(0),
                              channels.tangents ? data.tangents[vertex] : Vec4(0)};
    };

    std::vector<SlicedSubmesh> slices;
    for (const std::vector<uint32_t>& indices : data.submeshes) {
        // A submesh without triangles still gets its entry, or those after it would shift to the
        // wrong material.
        SlicedSubmesh& slice = slices.emplace_back();
        slice.upper.reserve(indices.size() / 3);
        slice.lower.reserve(indices.size() / 3);
        for (size_t at = 0; at < indices.size(); at += 3)
            slice.Add({corner(indices[at]), corner(indices[at + 1]), corner(indices[at + 2])}, plane, crossings);
    }
    return slices;
}

const std::vector<Triangle>& SideOf(const SlicedSubmesh& slice, SideOfPlane side) {
    return side == SideOfPlane::UP ? slice.upper : slice.lower;
}

size_t CountTriangles(const std::vector<SlicedSubmesh>& slices, SideOfPlane side) {
    size_t count = 0;
    for (const SlicedSubmesh& slice : slices)
        count += SideOf(slice, side).size();
    return count;
}

std::shared_ptr<Mesh> CreateHull(const std::vector<SlicedSubmesh>& slices, const CrossSection& section,
                                 SideOfPlane side, Channels channels, int crossIndex) {
    const size_t count = CountTriangles(slices, side);
    // Nothing lies on this side, so there is no half to show, and CreateHullNode makes no node
    // from a null mesh.
    if (count == 0)
        return nullptr;
    HullBuilder hull(channels, count + section.outline.size());
    // A submesh with no triangles on this side is added as an empty one, which keeps the indices
    // equal to the original's.
    for (size_t submesh = 0; submesh < slices.size(); ++submesh)
        hull.Add(submesh, SideOf(slices[submesh], side));
    // The face comes last, when all the original submeshes exist. With 2 of them, a crossIndex of
    // 0 adds the face to the first, and 2 gives it a third.
    if (!section.IsEmpty())
        hull.Add(static_cast<size_t>(crossIndex), section.Fill(side));
    return hull.Finish();
}

std::shared_ptr<Mesh> CreateCoreMesh(const CrossSection& section, SideOfPlane side) {
    if (section.IsEmpty())
        return nullptr;
    HullBuilder plate(Channels{}, section.outline.size());
    plate.Add(0, section.Fill(side, SlicedHull::kCoreScale));
    return plate.Finish();
}

/// Why the node cannot be cut, or nothing.
std::string_view FaultOf(Ref<MeshRenderer> renderer) {
    if (!renderer)
        return "it has no mesh renderer";
    if (!renderer->mesh)
        return "it has no mesh";
    // Slice uses a position in the material list as a submesh index, which holds only while the
    // two lists match one to one.
    if (std::ssize(renderer->materials) != renderer->mesh->SubmeshCount())
        return "it needs one material for each submesh";
    return {};
}

} // namespace

std::optional<SlicedHull> SliceMesh(const Mesh& mesh, const Plane& plane, int crossIndex) {
    using enum SideOfPlane;
    // Shared by all submeshes, because the cut may run through several of them and still needs one
    // face.
    std::vector<Vec3> crossings;
    const std::vector<SlicedSubmesh> slices = SplitTriangles(mesh, plane, crossings);
    // True only for a mesh without triangles, since each triangle lands on at least one side even
    // when the plane misses.
    if (std::ranges::none_of(slices, &SlicedSubmesh::IsValid))
        return std::nullopt;

    SlicedHull hull;
    // A plane that only touches the mesh opens nothing.
    if (CountTriangles(slices, UP) > 0 && CountTriangles(slices, DOWN) > 0)
        hull.section = Triangulator::MonotoneChain(crossings, plane.m_normal);
    // Both halves take the same section, so their faces share one outline and differ in winding
    // and normals.
    hull.upper_hull = CreateHull(slices, hull.section, UP, Channels::Of(mesh), crossIndex);
    hull.lower_hull = CreateHull(slices, hull.section, DOWN, Channels::Of(mesh), crossIndex);
    hull.upper_core_hull = CreateCoreMesh(hull.section, UP);
    hull.lower_core_hull = CreateCoreMesh(hull.section, DOWN);
    return hull;
}

std::optional<SlicedHull> SlicerExtensions::Slice(const Node& object, Vec3 position, Vec3 direction,
                                                  const std::shared_ptr<Material>& crossSectionMaterial) {
    const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    if (const std::string_view fault = FaultOf(renderer); !fault.empty()) {
        Log::Warning("{} cannot be sliced: {}", object.Path(), fault);
        return std::nullopt;
    }

    const auto& materials = renderer->materials;
    // Without a match this is the end of the list, so the index below equals the number of
    // submeshes and the face becomes a new last one.
    const auto shared = crossSectionMaterial ? std::ranges::find(materials, crossSectionMaterial) : materials.end();
    // The direction is turned but not scaled, so a unit vector stays one, and heights and
    // kTolerance are in the mesh's own units.
    const Plane plane(object.ToLocal(position), glm::inverse(object.Rotation()) * direction);
    return SliceMesh(*renderer->mesh, plane, static_cast<int>(shared - materials.begin()));
}

} // namespace Quorvane

/*
 * Builds a mesh from a recipe whose children are shapes. PackMesh makes a cache key from the
 * shapes and the drawings they use, and builds only within the callback that it hands to the
 * cache. There MakeShape finds the maker for each tag and checks the attributes, and AddPlaced
 * moves the part into place and appends it to the mesh. Makers deal only with the shape itself, in
 * its own space; position, rotation, scale and submesh are the same for all kinds.
 */
#include "pack/meshes/mesh_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <numbers>

#include "pack/meshes/shapes.h"
#include "pack/sprites/drawing.h"
#include "platform/core/text.h"
#include "platform/resources/asset_formats.h"

namespace Quorvane {
namespace {

// Starts every cache key. It has to change when the code here makes a different mesh from the same
// recipe, or results kept from before would still be used.
constexpr std::string_view kRecipeVersion = "mesh 2";
constexpr int kDefaultSides = 24;
constexpr int kOutlinePixels = 512;
constexpr int kMostDivisions = 256;

Vec3 VectorOf(const Element& shape, std::string_view name, float fallback) {
    // One number stands for all three axes, and with two the third takes the fallback: a size of
    // "2 3" gives 2, 3, 1, and a pos of "2 3" gives 2, 3, 0.
    const std::vector<float> numbers = shape.Numbers(name, {1, 2, 3});
    if (numbers.size() < 2)
        return Vec3(numbers.empty() ? fallback : numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : fallback};
}

int CountWithin(const Element& shape, std::string_view name, float count, int least) {
    // The range is checked before the fraction is dropped, so 24.9 gives 24 but 256.5 is refused.
    if (count < least || count > kMostDivisions)
        shape.Fail(fmt::format("{} must be from {} to {}", name, least, kMostDivisions));
    return static_cast<int>(count);
}

int CountOf(const Element& shape, std::string_view name, int fallback, int least) {
    return CountWithin(shape, name, shape.Number(name, fallback), least);
}

Drawing DrawingOf(const Element& shape, const DrawingLibrary& drawings) {
    return ComposeDrawing(drawings, drawings.Find(shape.Require("outline"), nullptr, shape));
}

MeshData Turned(const Element& shape, const std::vector<Vec2>& profile) {
    return MakeLathe(profile, CountOf(shape, "sides", kDefaultSides, 3));
}

MeshData Quad(const Element& shape, const DrawingLibrary&) {
    // A single number sets both directions: "4" makes 4 by 4 cells, "4 2" makes 4 by 2.
    const Vec3 cells = VectorOf(shape, "cells", 1);
    return MakeQuad(Vec2(VectorOf(shape, "size", 1)), CountWithin(shape, "cells", cells.x, 1),
                    CountWithin(shape, "cells", cells.y, 1));
}

MeshData Box(const Element& shape, const DrawingLibrary&) {
    return MakeBox(VectorOf(shape, "size", 1), shape.Number("bevel", 0));
}

MeshData Lathe(const Element& shape, const DrawingLibrary&) {
    std::vector<Vec2> profile;
    for (const auto& point : Split(shape.Require("profile"), ';')) {
        const std::vector<float> numbers = NumbersOf(point);
        if (numbers.size() == 2)
            profile.emplace_back(numbers[0], numbers[1]);
        else if (!numbers.empty())
            shape.Fail("each point of a profile is a radius and a height");
    }
    // This refuses an empty profile too, since all_of holds for an empty range and then does not
    // call front().
    if (std::ranges::all_of(profile, [&](Vec2 point) { return point == profile.front(); }))
        shape.Fail("a profile needs two different points");
    return Turned(shape, profile);
}

MeshData Sphere(const Element& shape, const DrawingLibrary&) {
    const float radius = shape.Number("radius", 0.5f);
    // Half as many rings as sides keeps the steps even both ways: 24 sides are 15 degrees apart,
    // and so are the 12 rings from pole to pole. The poles are added by themselves, with a radius
    // of exactly 0.
    const int rings = CountOf(shape, "sides", kDefaultSides, 4) / 2;
    std::vector<Vec2> profile{{0, -radius}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = std::numbers::pi_v<float> * ring / rings;
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Turned(shape, profile);
}

MeshData Cylinder(const Element& shape, const DrawingLibrary&) {
    const float radius = shape.Number("radius", 0.5f);
    const float top = shape.Number("height", 1) / 2;
    // Runs from the middle of the bottom out to the rim, up the side and back to the middle of the
    // top. Each rim point stands twice, so cap and side each have their own.
    return Turned(shape, {{0, -top}, {radius, -top}, {radius, -top}, {radius, top}, {radius, top}, {0, top}});
}

MeshData Rock(const Element& shape, const DrawingLibrary&) {
    const auto seed = static_cast<unsigned>(std::lround(shape.Number("seed", 1)));
    return MakeRock(VectorOf(shape, "size", 1), seed, shape.Number("rough", 0.5f));
}

MeshData Outline(const Element& shape, const DrawingLibrary& drawings) {
    OutlineBody body;
    body.section = shape.tag == "Inflate" ? OutlineBody::Section::Rounded : OutlineBody::Section::Straight;
    body.width = shape.Number("width", body.width);
    // The default depth is a share of the width, so the width must be read first; a written depth
    // is taken as it is.
    body.depth = shape.Number("depth", body.depth * body.width);
    body.relief = shape.Number("relief", body.relief);
    body.detail = CountOf(shape, "detail", body.detail, 4);
    body.splitsUvs = shape.Get("uv") != "drawing";
    const Drawing drawing = DrawingOf(shape, drawings);
    // The longer side gets 512 pixels and the other follows, rounded up: a drawing of 300 by 100
    // becomes 512 by 171.
    const glm::ivec2 pixels =
        glm::ceil(drawing.size / std::max(drawing.size.x, drawing.size.y) * float{kOutlinePixels});
    return MakeOutlineBody(Rasterise(drawing, pixels.x, pixels.y), body);
}

struct ShapeKind {
    std::string_view tag;
    std::string_view attributes;
    MeshData (*make)(const Element&, const DrawingLibrary&);
};

constexpr std::string_view kCommonAttributes = "pos rot scale submesh";
constexpr ShapeKind kShapeKinds[] = {
    {"Quad", "size cells", Quad},
    {"Box", "size bevel", Box},
    {"Lathe", "profile sides", Lathe},
    {"Sphere", "radius sides", Sphere},
    {"Cylinder", "radius height sides", Cylinder},
    {"Rock", "size seed rough", Rock},
    {"Extrude", "outline width depth detail uv", Outline},
    {"Inflate", "outline width depth detail uv relief", Outline},
};

MeshData MakeShape(const Element& shape, const DrawingLibrary& drawings) {
    const auto kind = std::ranges::find(kShapeKinds, shape.tag, &ShapeKind::tag);
    if (kind == std::end(kShapeKinds))
        shape.Fail(fmt::format("unknown shape <{}>", shape.tag));
    const std::string known = fmt::format("{} {}", kind->attributes, kCommonAttributes);
    // A misspelt attribute is refused here, as the maker would otherwise quietly use its default.
    for (const auto& attribute : shape.attributes) {
        if (std::ranges::count(SplitWords(known), attribute.name) == 0)
            shape.Fail(fmt::format("<{}> has no {}; it takes: {}", shape.tag, attribute.name, known));
    }
    return kind->make(shape, drawings);
}

void AddPlaced(MeshData& mesh, MeshData part, const Element& shape) {
    const Vec3 position = VectorOf(shape, "pos", 0);
    const Quat rotation = FromEuler(VectorOf(shape, "rot", 0));
    const Vec3 scale = VectorOf(shape, "scale", 1);
    const float volume = scale.x * scale.y * scale.z;
    if (volume == 0)
        shape.Fail("a shape cannot be scaled to nothing");
    // A negative volume means a mirrored shape, whose triangles would face inwards. Reversing the
    // whole list of corners turns each triangle round; two mirrored axes cancel out and need
    // nothing.
    if (volume < 0)
        std::ranges::reverse(part.submeshes[0]);

    const auto submesh = static_cast<size_t>(CountOf(shape, "submesh", 0, 0));
    mesh.submeshes.resize(std::max(mesh.submeshes.size(), submesh + 1));
    // Corners are shifted by the vertices already in the mesh, so this must come before the part's
    // own are added: after 4 vertices, corner 0 becomes 4.
    for (const uint32_t corner : part.submeshes[0])
        mesh.submeshes[submesh].push_back(corner + static_cast<uint32_t>(mesh.vertices.size()));
    for (size_t vertex = 0; vertex < part.vertices.size(); ++vertex) {
        mesh.vertices.push_back(position + rotation * (part.vertices[vertex] * scale));
        // Normals are divided by the scale to stay upright on a stretched surface: with a scale of
        // 2, 1, 1 the normal 1, 1, 0 leans to 0.5, 1, 0 before it is normalized. A scale of zero
        // was refused above.
        mesh.normals.push_back(Normalized(rotation * (part.normals[vertex] / scale)));
        mesh.uvs.push_back(part.uvs[vertex]);
    }
}

} // namespace

std::string PackMesh(Pack& pack, const DrawingLibrary& drawings, const Element& recipe) {
    if (recipe.children.empty())
        recipe.Fail("a mesh needs a shape");
    std::string fullRecipe(kRecipeVersion);
    // The drawing's content joins the key, so that an edited outline gives a new mesh although the
    // recipe reads the same.
    for (const Element& shape : recipe.children)
        fullRecipe += shape.ToXml() + (shape.Find("outline") ? DrawingOf(shape, drawings).svg : "");
    return pack.Cached(fullRecipe, [&] {
        MeshData mesh;
        for (const Element& shape : recipe.children)
            AddPlaced(mesh, MakeShape(shape, drawings), shape);
        return EncodeMesh(mesh);
    });
}

} // namespace Quorvane

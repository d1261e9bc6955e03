#pragma once

#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/mesh.h"

namespace Quorvane {

// Every shape has normals, UVs and one submesh.

/// Flat in XY, seen from -Z.
MeshData MakeQuad(Vec2 size, int columns, int rows);

/// With edges rounded to the radius `bevel`. Each side shows the whole texture.
MeshData MakeBox(Vec3 size, float bevel);

/// Turns (radius, height) points about Y. A point given twice is a sharp edge.
MeshData MakeLathe(const std::vector<Vec2>& profile, int sides);

/// A closed, convex boulder that fills `size`; a `roughness` of 0 is an egg and 1 has broad facets.
MeshData MakeRock(Vec3 size, unsigned seed, float roughness);

/// How a silhouette becomes a body.
struct OutlineBody {
    enum class Section { Straight, Rounded };

    Section section = Section::Straight;
    /// The silhouette's longer side.
    float width = 1;
    float depth = 0.1f;
    /// The share of the thickness by which the picture's darkest parts sink in.
    float relief = 0;
    /// Cells along the longer side.
    int detail = 40;
    /// Whether front and back each take half of the texture, rather than both all of it.
    bool splitsUvs = true;
};

/// A closed body over what is at least half opaque in the picture. Throws std::runtime_error when nothing is.
MeshData MakeOutlineBody(const Bitmap& picture, const OutlineBody& body);

} // namespace Quorvane

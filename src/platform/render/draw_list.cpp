/*
 * Turns one camera's pieces into projected vertices and a short list of draw calls. `Begin` must
 * come first, as it sets the matrices that the rest relies on. Each textured piece goes through
 * `Place`, which projects it, drops it if it cannot show and works out which grid cells it covers;
 * `BatchFor` then uses those cells to find the earliest batch that keeps the painting order.
 * Meshes get a batch of their own and close all earlier ones to later pieces.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "platform/render/mesh.h"

namespace Quorvane {
namespace {

constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

/// One bit for each plane of the camera's frustum that a point lies beyond.
unsigned PlanesPassed(const Vec4& clip) {
    // Two bits an axis, the lower side before the upper. A point with x beyond `w` and the rest
    // inside gives 010000 in binary.
    unsigned planes = 0;
    for (int axis = 0; axis < 3; ++axis)
        planes = planes << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
    return planes;
}

// True only when all eight corners lie beyond one and the same plane. A box that passes a corner
// of the view may count as in sight, which costs some work but never loses anything visible.
bool IsOutOfSight(const Bounds& bounds, const Mat4& localToClip) {
    unsigned passedByAll = ~0u;
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            for (const float z : {bounds.min.z, bounds.max.z})
                passedByAll &= PlanesPassed(localToClip * Vec4(x, y, z, 1));
        }
    }
    return passedByAll != 0;
}

// Light that is added covers nothing: with an alpha of zero it can share a batch with ordinary sprites.
std::array<uint8_t, 4> Premultiply(const Color& color, Blend blend) {
    const auto toByte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    const float alpha = Clamp01(color.a);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(blend == Blend::Additive ? 0 : alpha)};
}

} // namespace

void DrawList::Begin(const Mat4& view, const Mat4& projection, Vec2 pixels) {
    pixels_ = pixels;
    view_ = view;
    projection_ = projection;
    worldToClip_ = projection * view;
    vertices_.clear();
    batches_.clear();
    waits_.clear();
    // Zero stands both for an untouched cell and for batch 0. That does no harm, since either way
    // the search may start from the first batch.
    topBatch_ = {};
    firstOpenBatch_ = 0;
}

template <class Index>
void DrawList::AddIndexed(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                          std::span<const Index> indices, Blend blend) {
    // Read before `Place` appends the vertices: the caller's indices count from its own first
    // vertex and are shifted by this.
    const auto first = static_cast<uint32_t>(vertices_.size());
    if (Batch* batch = Place(texture, vertices, blend)) {
        for (const Index index : indices)
            batch->indices.push_back(first + index);
    }
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices, Blend blend) {
    AddIndexed(texture, vertices, indices, blend);
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices, Blend blend) {
    AddIndexed(texture, vertices, indices, blend);
}

void DrawList::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices, Blend blend) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    Batch* batch = Place(texture, vertices, blend);
    if (!batch)
        return;
    // Vertices left over after the last full four make no quad.
    for (uint32_t quad = first; quad + 4 <= vertices_.size(); quad += 4) {
        for (const uint32_t corner : kQuadIndices)
            batch->indices.push_back(quad + corner);
    }
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Mat4& localToWorld, const Rect& quad,
                       const Rect& uv, const Color& color, Blend blend) {
    const Vec3 corner(localToWorld * Vec4(quad.min, 0, 1));
    // The matrix's first two columns are the rectangle's axes in the world, scale included, so one
    // corner and two edges give all four corners.
    const Vec3 across = Vec3(localToWorld[0]) * quad.Width();
    const Vec3 up = Vec3(localToWorld[1]) * quad.Height();
    const Vertex corners[] = {
        {corner, uv.min, color},
        {corner + up, {uv.min.x, uv.max.y}, color},
        {corner + up + across, uv.max, color},
        {corner + across, {uv.max.x, uv.min.y}, color},
    };
    AddQuads(texture, corners, blend);
}

void DrawList::AddMesh(std::shared_ptr<Mesh> mesh, int submesh, std::shared_ptr<Material> material,
                       const Mat4& localToWorld) {
    // The bounds are those of the whole mesh, so a submesh may be added though it is itself out of
    // sight.
    if (mesh->Data().submeshes[submesh].empty() || IsOutOfSight(mesh->LocalBounds(), worldToClip_ * localToWorld))
        return;
    batches_.push_back({nullptr, {}, std::move(mesh), submesh, std::move(material), localToWorld});
    // Later pieces can only join batches after this one, so none slips under the mesh. It also
    // keeps a piece with a null texture from matching the mesh's batch, whose texture is null too.
    firstOpenBatch_ = batches_.size();
}

bool DrawList::MaySee(const Mat4& localToWorld, const Rect& area) const {
    return !IsOutOfSight({Vec3(area.min, 0), Vec3(area.max, 0)}, worldToClip_ * localToWorld);
}

DrawList::Batch* DrawList::Place(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                                 Blend blend) {
    const size_t first = vertices_.size();
    // Starts with every bit set; each vertex clears the planes it is not beyond, and what remains
    // is passed by all.
    unsigned passedByAll = ~0u;
    bool shows = false;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = worldToClip_ * Vec4(vertex.position, 1);
        vertices_.push_back({clip, vertex.uv, Premultiply(vertex.color, blend)});
        passedByAll &= PlanesPassed(clip);
        shows |= vertex.color.a > 0;
        // A triangle that reaches behind the camera may cover any part of the screen.
        const bool inFront = clip.w > 0;
        low = glm::min(low, inFront ? Vec2(clip) / clip.w : Vec2(-1));
        high = glm::max(high, inFront ? Vec2(clip) / clip.w : Vec2(1));
    }
    // Leaves out pieces that are wholly transparent, beyond one plane, or seen edge-on with no
    // width or height on the screen. An empty span ends here too, as nothing set `shows`.
    if (!shows || passedByAll != 0 || !(low.x < high.x && low.y < high.y)) {
        // The vertices go again, so that the list holds only those of pieces that were placed.
        vertices_.resize(first);
        return nullptr;
    }

    const Vec2 grid(kColumns, kRows);
    const auto cellAt = [&](Vec2 point) {
        // Maps -1 to 1 onto the grid: x = 0 falls in column 32, and x = 1 would give 64 and is
        // held at 63. Points off the screen count for the cells at its edge.
        return glm::ivec2(glm::clamp((point + 1.0f) * 0.5f * grid, {}, grid - 1.0f));
    };
    Batch& batch = BatchFor(texture, {cellAt(low), cellAt(high)});
    // `BatchFor` returns a batch that holds this texture as its first or its second, so a mismatch
    // means the second.
    if (batch.texture != texture) {
        for (ClipVertex& vertex : std::span(vertices_).subspan(first))
            vertex.showsSecond = 1;
    }
    return &batch;
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Cells& cells) {
    const auto cellsOfRow = [&](int row) {
        return std::span(topBatch_[row]).subspan(cells.first.x, cells.last.x - cells.first.x + 1);
    };

    // The latest batch that paints in any cell the piece touches. Joining that very batch is
    // allowed, because its triangles are drawn in the order of their indices.
    uint16_t under = 0;
    for (int row = cells.first.y; row <= cells.last.y; ++row) {
        for (const uint16_t batch : cellsOfRow(row))
            under = std::max(under, batch);
    }

    const glm::ivec2 extent = cells.last - cells.first + 1;
    // Sharing waits until the list is long, and a piece of 10 by 15 cells still counts as small
    // while one of 12 by 13 does not. Batches made before that point are marked as not sharing and
    // never take a second texture.
    const bool mayShare =
        texture && batches_.size() >= kBatchesBeforeSharing && extent.x * extent.y <= kMostCellsOfSmallPiece;
    const auto firstThat = [&](auto suits) {
        // Batches after `under` paint in none of these cells, so the piece may go into any of
        // them. With `under` at 3 and a mesh in batch 4, the search starts at 5.
        const auto earliest = batches_.begin() + std::max<size_t>(under, firstOpenBatch_);
        return static_cast<size_t>(std::find_if(earliest, batches_.end(), suits) - batches_.begin());
    };

    // A batch with one texture takes a piece of that texture whatever its size; one with two takes
    // only pieces that may share.
    size_t index = firstThat([&](const Batch& batch) {
        return batch.secondTexture ? mayShare && (batch.texture == texture || batch.secondTexture == texture)
                                   : batch.texture == texture;
    });
    // A second texture is brought in only when no open batch has this one already.
    if (index == batches_.size() && mayShare)
        index = firstThat([](const Batch& batch) { return batch.mayShare && !batch.secondTexture; });
    if (index == batches_.size())
        batches_.push_back({.texture = texture, .mayShare = true});
    Batch& batch = batches_[index];
    // One large piece bars the batch from a second texture for good. A new batch starts as true,
    // so it takes its first piece's answer.
    batch.mayShare = batch.mayShare && mayShare;
    if (batch.texture != texture)
        batch.secondTexture = texture;

    // The index is never below `under`, so no cell's mark goes back to an earlier batch.
    for (int row = cells.first.y; row <= cells.last.y; ++row)
        std::ranges::fill(cellsOfRow(row), static_cast<uint16_t>(index));
    return batch;
}

} // namespace Quorvane

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/shader.h"

namespace Quorvane {

class Material;
class Mesh;
class Texture;

/// A corner of a textured triangle, in the world.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

/// What one camera draws in one frame. Things are added in the order they are painted in, and gathered into few draw
/// calls: a piece joins the earliest batch of its texture that nothing lying under it comes after. It needs no GL.
///
/// Where that leaves many calls, as when a crowd weaves between walls, small pieces of two textures share one. Large
/// pieces never do, since in software the second texture costs every pixel of the call a second look-up.
class DrawList {
public:
    /// A vertex as the GPU takes it: projected, with its colour multiplied by its alpha.
    struct ClipVertex {
        Vec4 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        float showsSecond = 0; ///< 1 for its batch's second texture.
    };

    /// One draw call: triangles of one or two textures, or, when `mesh` is set, one submesh.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<uint32_t> indices;

        std::shared_ptr<Mesh> mesh;
        int submesh = 0;
        std::shared_ptr<Material> material;
        Mat4 localToWorld{1};

        std::shared_ptr<Texture> secondTexture;
        bool mayShare = false; ///< All its pieces are small.
    };

    /// Pictures that something will be drawn with once all of them are ready. The device gets them ready without
    /// drawing them, and then sets `ready`.
    struct Wait {
        std::vector<std::shared_ptr<Texture>> textures;
        std::shared_ptr<bool> ready;
        /// False while painting it left something for a later frame, such as characters not drawn yet.
        bool whole = true;
    };

    /// Empties the list for another camera.
    void Begin(const Mat4& view, const Mat4& projection, Vec2 pixels);

    /// A null texture is white. Triangles have two sides. Add one picture or one text a call: the smaller the piece,
    /// the more freely it can be batched.
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, Blend blend = Blend::Alpha);
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                      std::span<const uint16_t> indices, Blend blend = Blend::Alpha);
    /// Four vertices a quad, in order around it.
    void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                  Blend blend = Blend::Alpha);
    /// A rectangle in the XY plane of `localToWorld`.
    void AddQuad(const std::shared_ptr<Texture>& texture, const Mat4& localToWorld, const Rect& quad, const Rect& uv,
                 const Color& color, Blend blend = Blend::Alpha);
    void AddMesh(std::shared_ptr<Mesh> mesh, int submesh, std::shared_ptr<Material> material, const Mat4& localToWorld);
    /// Whether any of a rectangle in the XY plane of `localToWorld` may be in sight. What is not is left out when it
    /// is added, so this only spares the work of making it.
    bool MaySee(const Mat4& localToWorld, const Rect& area) const;

    void Await(Wait wait) { waits_.push_back(std::move(wait)); }
    /// Whether a wait may last some frames, as pictures load aside. If not, the device gets them all at once, and
    /// nothing should be left for a later frame.
    bool WaitsMayLast() const { return waitsMayLast_; }
    void SetWaitsMayLast(bool mayLast) { waitsMayLast_ = mayLast; }

    /// The size in real pixels of the picture that is being drawn.
    Vec2 Pixels() const { return pixels_; }
    const Mat4& View() const { return view_; }
    const Mat4& Projection() const { return projection_; }
    std::span<const ClipVertex> Vertices() const { return vertices_; }
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Wait> Waits() const { return waits_; }

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 128;
    static constexpr size_t kBatchesBeforeSharing = 16;
    static constexpr int kMostCellsOfSmallPiece = 150;

    /// Cells of the grid that is laid over the screen, both ends included.
    struct Cells {
        glm::ivec2 first;
        glm::ivec2 last;
    };

    template <class Index>
    void AddIndexed(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                    std::span<const Index> indices, Blend blend);
    /// Appends the vertices and returns the batch that their triangles belong in; null when they are out of sight.
    Batch* Place(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices, Blend blend);
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Cells& cells);

    Vec2 pixels_{0};
    Mat4 view_{1};
    Mat4 projection_{1};
    Mat4 worldToClip_{1};
    std::vector<ClipVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Wait> waits_;
    bool waitsMayLast_ = false;
    /// For each cell, the last batch that paints in it.
    std::array<std::array<uint16_t, kColumns>, kRows> topBatch_{};
    /// Nothing may move before the last mesh.
    size_t firstOpenBatch_ = 0;
};

} // namespace Quorvane

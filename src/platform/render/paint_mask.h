#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace Quorvane {

class Mesh;
class Texture;

/// How much is left of a coat over a mesh, texel by texel of its UVs. It needs no GL.
class PaintMask {
public:
    /// A whole coat. The mesh's UVs lie in 0..1 and do not overlap.
    explicit PaintMask(const Mesh& mesh);

    /// Rubs the coat off around the point of the surface that has this UV. The brush is a ball, so it crosses the
    /// UVs' seams, but it spares the far side of a thin piece. `radius` is a share of the mesh's longest side, and
    /// `strength` the share of a whole coat that it takes off at its middle.
    void Erase(Vec2 uv, float radius, float strength = 1);
    /// From 1 down to 0, counting only texels that the UVs cover.
    float ShareLeft() const;
    /// Opaque where the coat is left.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    /// The point of the surface that a texel paints.
    struct Texel {
        Vec3 position{0};
        Vec3 normal{0};
        /// In texels, from its middle to the nearest triangle; 0 inside one.
        float gap;
    };

    void MapTriangle(const Mesh& mesh, const uint32_t* corners);

    std::vector<Texel> texels_;
    std::shared_ptr<Texture> texture_;
    float meshSize_;
    int64_t alphaAtFirst_ = 0;
    int64_t alphaLeft_ = 0;
};

} // namespace Quorvane

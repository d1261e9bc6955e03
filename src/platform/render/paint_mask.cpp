/*
 * Maps each texel of a square mask to a point on the mesh, then rubs alpha away by distance in
 * space instead of in UVs. The constructor runs `MapTriangle` over all triangles, and `Erase`
 * looks up the touched texel and visits the rest. The texels and the texture's bytes share one
 * index, row by row. `alphaLeft_` is kept in step with each change, so `ShareLeft` need not add
 * anything up.
 */
#include "platform/render/paint_mask.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace Quorvane {
namespace {

constexpr int kSide = 192;
/// Texels this near to a triangle are rubbed with it, or filtering would leave the coat along every seam.
constexpr float kGutter = 2.5f;
/// The outer share of the brush's radius, over which it weakens.
constexpr float kSoftEdge = 0.4f;
/// A surface that faces away from the rubbed one by more than this cosine is the piece's far side.
constexpr float kFarSide = -0.3f;
constexpr float kLeastArea = 1e-6f;

// Twice the signed area of the triangle that the two vectors span.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A UV as a point among the texels, whose rows run downwards.
Vec2 TexelPoint(Vec2 uv) {
    // With 192 texels a side, the UV (0.5, 0.75) lands on (96, 48).
    return Vec2(uv.x, 1 - uv.y) * static_cast<float>(kSide);
}

glm::ivec2 TexelAt(Vec2 point) {
    // A UV of 1 gives 192, one past the end, and is held to 191.
    return glm::ivec2(glm::clamp(point, 0.0f, kSide - 1.0f));
}

} // namespace

// A gap of `kGutter` marks a texel that no triangle reaches; `Erase` passes over those.
PaintMask::PaintMask(const Mesh& mesh)
    : texels_(kSide * kSide, Texel{.gap = kGutter}),
      texture_(std::make_shared<Texture>(Bitmap(kSide, kSide, PixelFormat::Alpha, UINT8_MAX))) {
    const Vec3 size = mesh.LocalBounds().Size();
    meshSize_ = std::max({size.x, size.y, size.z});
    texture_->mipmapped = false;
    // Both alpha counts stay 0 then, and `ShareLeft` answers 1.
    if (!mesh.HasUvs())
        return;

    for (const auto& indices : mesh.Data().submeshes) {
        for (size_t first = 0; first < indices.size(); first += 3)
            MapTriangle(mesh, &indices[first]);
    }
    alphaLeft_ = alphaAtFirst_ = std::ranges::count(texels_, 0.0f, &Texel::gap) * UINT8_MAX;
}

void PaintMask::MapTriangle(const Mesh& mesh, const uint32_t* corners) {
    const MeshData& data = mesh.Data();
    const Vec2 a = TexelPoint(data.uvs[corners[0]]);
    const Vec2 b = TexelPoint(data.uvs[corners[1]]);
    const Vec2 c = TexelPoint(data.uvs[corners[2]]);
    const float area = Cross(b - a, c - a);
    if (std::abs(area) < kLeastArea)
        return;
    const glm::mat3 positions(data.vertices[corners[0]], data.vertices[corners[1]], data.vertices[corners[2]]);
    // The edges are normalised first, so that a tiny triangle does not give a cross product too
    // short to normalise.
    const Vec3 normal =
        Normalized(glm::cross(Normalized(positions[1] - positions[0]), Normalized(positions[2] - positions[0])));

    const glm::ivec2 first = TexelAt(glm::min(a, glm::min(b, c)) - kGutter);
    const glm::ivec2 last = TexelAt(glm::max(a, glm::max(b, c)) + kGutter);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = Vec2(x, y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside, whichever way the
            // triangle winds in the UVs.
            const Vec3 weights =
                Vec3(Cross(b - middle, c - middle), Cross(c - middle, a - middle), Cross(a - middle, b - middle)) /
                area;
            // Outside the triangle, dropping negative weights and rescaling moves the point onto
            // its border: (-0.2, 0.5, 0.7) becomes about (0, 0.42, 0.58).
            Vec3 inside = glm::max(weights, 0.0f);
            const bool covered = inside == weights;
            inside /= inside.x + inside.y + inside.z;
            const float gap = covered ? 0 : glm::distance(middle, a * inside.x + b * inside.y + c * inside.z);
            // The nearest triangle wins, so a gutter never overwrites a texel that another
            // triangle covers.
            if (Texel& texel = texels_[y * kSide + x]; gap < texel.gap)
                texel = {positions * inside, normal, gap};
        }
    }
}

void PaintMask::Erase(Vec2 uv, float radius, float strength) {
    const glm::ivec2 at = TexelAt(TexelPoint(uv));
    const Texel& touched = texels_[at.y * kSide + at.x];
    if (touched.gap >= kGutter)
        return;

    const float reach = radius * meshSize_;
    std::vector<uint8_t>& alphas = texture_->Edit().bytes;
    for (size_t i = 0; i < texels_.size(); ++i) {
        const Texel& texel = texels_[i];
        if (texel.gap >= kGutter || alphas[i] == 0)
            continue;
        const float distance = glm::distance(texel.position, touched.position);
        // This also skips everything when `reach` is 0, before the division below.
        if (distance >= reach || glm::dot(texel.normal, touched.normal) < kFarSide)
            continue;
        // Full strength holds up to 0.6 of the reach, then fades. At 0.9 it is 0.1 / 0.4 = 0.25,
        // which takes 64 of 255.
        const float pressure = strength * std::min(1.0f, (1 - distance / reach) / kSoftEdge);
        // Taking no more than is left keeps the byte from wrapping and the running count exact.
        const int taken = std::clamp<int>(std::lround(pressure * UINT8_MAX), 0, alphas[i]);
        alphas[i] -= taken;
        // Gutter texels are rubbed but not counted, just as `alphaAtFirst_` leaves them out.
        if (texel.gap == 0)
            alphaLeft_ -= taken;
    }
}

float PaintMask::ShareLeft() const {
    return alphaAtFirst_ == 0 ? 1 : static_cast<float>(static_cast<double>(alphaLeft_) / alphaAtFirst_);
}

} // namespace Quorvane

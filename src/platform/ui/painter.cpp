/*
 * Turns quads and sprites into tinted, clipped triangles in world space and gathers them into
 * batches for a DrawList. Quad and Sprite give four local corners to Add, which takes them to
 * world, cuts them by the clip lines in force and appends what remains. A batch goes out through
 * Flush when the texture, the blend or the node changes, and at destruction. State is used like a
 * stack: take Current, change it, then Restore it, which also drops the clip lines added since.
 */
#include "platform/ui/painter.h"

#include "platform/render/sprite.h"

namespace Quorvane {
namespace {

/// Anticlockwise from the bottom left.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

} // namespace

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Rect& quad, const Rect& uv, const Color& color,
                   Blend blend) {
    Add(texture, CornersOf(quad), uv, color, blend);
}

void Painter::Sprite(const Quorvane::Sprite& sprite, const Mat4& spriteToLocal, const Color& color, Blend blend) {
    // The pivot is a share of the size: pivot (0.5, 0) and size (10, 20) give a rectangle from
    // (-5, 0) to (5, 20).
    std::array<Vec2, 4> corners = CornersOf({-sprite.pivot * sprite.size, (1.0f - sprite.pivot) * sprite.size});
    for (Vec2& corner : corners)
        corner = spriteToLocal * Vec4(corner, 0, 1);
    Add(sprite.texture, corners, sprite.Uv(), color, blend);
}

void Painter::ClipLeftOf(Vec2 from, Vec2 to) {
    const Vec2 start = ToWorld(from);
    const Vec2 along = Vec2(ToWorld(to)) - start;
    // A mirroring transform swaps left and right in world space, so the normal is turned round to
    // keep the same local side.
    const bool mirrored = glm::determinant(glm::mat2(localToWorld_)) < 0;
    const Vec2 inward = Vec2(-along.y, along.x) * (mirrored ? -1.0f : 1.0f);
    // A line of no length is the edge of an empty mask, which shows nothing.
    clipLines_.push_back(along == Vec2(0) ? Vec3(0, 0, -1) : Vec3(inward, -glm::dot(inward, start)));
    state_.clipCount = clipLines_.size();
}

void Painter::ClipTo(const Rect& rect) {
    // CornersOf goes anticlockwise, so the inside lies to the left of each side.
    const std::array<Vec2, 4> corners = CornersOf(rect);
    for (std::size_t i = 0; i < corners.size(); ++i)
        ClipLeftOf(corners[i], corners[(i + 1) % corners.size()]);
}

void Painter::ScaleAbout(Vec2 centre, float scale) {
    // Taken before the warp changes, since ToWorld applies it. Halving about world x = 10 from no
    // warp gives the offset 10 + (0 - 10) * 0.5 = 5, and 10 * 0.5 + 5 is 10 again.
    const Vec2 fixedPoint = ToWorld(centre);
    state_.warpScale *= scale;
    state_.warpOffset = fixedPoint + (state_.warpOffset - fixedPoint) * scale;
}

void Painter::Restore(const State& state) {
    state_ = state;
    clipLines_.resize(state.clipCount);
}

void Painter::MoveTo(const Mat4& localToWorld) {
    Flush();
    localToWorld_ = localToWorld;
}

float Painter::PixelsPerUnit() const {
    // Dividing by the warp leaves the effects of ScaleAbout out of the answer.
    return glm::distance(ToPixels({0, 0}), ToPixels({0, 1})) / state_.warpScale;
}

Vec2 Painter::StepToPixel() const {
    const Vec2 origin = ToPixels({0, 0});
    return (glm::round(origin) - origin) / PixelsPerUnit();
}

Vec3 Painter::ToWorld(Vec2 local) const {
    const Vec4 world = localToWorld_[0] * local.x + localToWorld_[1] * local.y + localToWorld_[3];
    return {Vec2(world) * state_.warpScale + state_.warpOffset, world.z};
}

Vec2 Painter::ToPixels(Vec2 local) const {
    const Vec4 clip = list_.Projection() * (list_.View() * Vec4(ToWorld(local), 1));
    // A point that is not in front of the camera has no place in the picture and gives zero.
    return clip.w > 0 ? (Vec2(clip) / clip.w + 1.0f) * 0.5f * list_.Pixels() : Vec2(0);
}

void Painter::Add(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                  const Color& color, Blend blend) {
    const Color tinted = color * state_.tint;
    if (tinted.a <= 0)
        return;
    const std::array<Vec2, 4> uvs = CornersOf(uv);
    polygon_.clear();
    for (std::size_t i = 0; i < corners.size(); ++i)
        polygon_.push_back({ToWorld(corners[i]), uvs[i], tinted});
    for (const Vec3& line : clipLines_)
        CutPolygon(line);
    if (polygon_.size() < 3)
        return;

    if (texture != texture_ || blend != blend_) {
        // Must come before the new texture and blend are stored, because Flush hands over the old
        // batch with these fields.
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
    // A fan from the first corner, which works because a convex shape stays convex when cut. Four
    // corners from 0 give 0 1 2 and 0 2 3.
    for (uint32_t last = first + 2; last < vertices_.size(); ++last)
        indices_.insert(indices_.end(), {first, last - 1, last});
}

void Painter::CutPolygon(const Vec3& line) {
    const auto depth = [&line](const Vertex& vertex) { return glm::dot(line, Vec3(Vec2(vertex.position), 1)); };
    if (std::ranges::all_of(polygon_, [&](const Vertex& vertex) { return depth(vertex) >= 0; }))
        return;

    cutPolygon_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const Vertex& from = polygon_[i];
        const Vertex& to = polygon_[(i + 1) % polygon_.size()];
        if (depth(from) >= 0)
            cutPolygon_.push_back(from);
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            // Depths of 3 and -1 put the crossing at 3 / 4 of the way. The line's length cancels
            // out, so it need not be normalised.
            const float share = depth(from) / (depth(from) - depth(to));
            cutPolygon_.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
        }
    }
    polygon_.swap(cutPolygon_);
}

void Painter::Flush() {
    if (!indices_.empty())
        list_.AddTriangles(texture_, vertices_, std::span<const uint32_t>(indices_), blend_);
    vertices_.clear();
    indices_.clear();
}

} // namespace Quorvane

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace Quorvane {

class Sprite;

/// What widgets draw with. They work in their node's own space; it applies the masks, fading and sinking of all
/// that lies above them in the tree.
class Painter {
public:
    /// What a widget may change for itself and all below it.
    struct State {
        Color tint = kWhite;
        /// Outlines and shadows lose their colour, as on a disabled button.
        bool greyed = false;
        /// Applied to world points, for effects that must not move the nodes themselves.
        float warpScale = 1;
        Vec2 warpOffset{0};
        std::size_t clipCount = 0;
    };

    explicit Painter(DrawList& list) : list_(list) {}
    ~Painter() { Flush(); }

    void Quad(const std::shared_ptr<Texture>& texture, const Rect& quad, const Rect& uv, const Color& color,
              Blend blend = Blend::Alpha);
    /// A sprite at its native size, with its pivot on the origin of `spriteToLocal`.
    void Sprite(const Quorvane::Sprite& sprite, const Mat4& spriteToLocal, const Color& color,
                Blend blend = Blend::Alpha);

    /// From now on, paints only what lies to the left of the line from `from` to `to`.
    void ClipLeftOf(Vec2 from, Vec2 to);
    void ClipTo(const Rect& rect);
    void ScaleAbout(Vec2 centre, float scale);
    void Tint(const Color& color) { state_.tint = state_.tint * color; }
    void Grey() { state_.greyed = true; }

    const State& Current() const { return state_; }
    /// Goes back to an earlier state.
    void Restore(const State& state);

    /// Starts on another node.
    void MoveTo(const Mat4& localToWorld);
    /// How many pixels of the picture one local unit covers, upward.
    float PixelsPerUnit() const;
    /// The small local step that takes the node's origin onto a pixel's corner.
    Vec2 StepToPixel() const;

    /// How many pixels a local unit covers where nothing is scaled; text is sharpest there. Zero when there is no
    /// such place, as in the scene.
    float restingPixelsPerUnit = 0;

private:
    Vec3 ToWorld(Vec2 local) const;
    Vec2 ToPixels(Vec2 local) const;
    void Add(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
             const Color& color, Blend blend);
    void CutPolygon(const Vec3& line);
    void Flush();

    DrawList& list_;
    State state_;
    Mat4 localToWorld_{1};
    /// Each keeps the world points with x * line.x + y * line.y + line.z >= 0.
    std::vector<Vec3> clipLines_;

    // The piece being gathered, which is handed to the list in one go.
    std::shared_ptr<Texture> texture_;
    Blend blend_ = Blend::Alpha;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;

    std::vector<Vertex> polygon_;
    std::vector<Vertex> cutPolygon_;
};

} // namespace Quorvane

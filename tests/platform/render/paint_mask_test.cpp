#include "platform/render/paint_mask.h"

#include <numbers>

#include <gtest/gtest.h>

#include "platform/render/mesh.h"

namespace Quorvane {
namespace {

/// A tiny, thin square. Its front and back lie side by side in the lower half of the UVs; the rest is unused.
Mesh Wafer() {
    MeshData data;
    for (const float side : {0.0f, 1.0f}) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.vertices.emplace_back(corner * 0.002f, side * 0.0001f);
            data.uvs.push_back((corner + Vec2(side, 0)) / 2.0f);
        }
    }
    data.submeshes = {{0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6}};
    return Mesh(data);
}

TEST(PaintMask, CountsOnlyCoveredTexelsAndSparesTheFarSide) {
    PaintMask mask(Wafer());
    mask.Erase({0.5f, 0.9f}, 9);
    EXPECT_EQ(mask.ShareLeft(), 1);
    mask.Erase({0.25f, 0.25f}, 9);
    EXPECT_NEAR(mask.ShareLeft(), 0.5f, 0.005f);
    mask.Erase({0.75f, 0.25f}, 9);
    EXPECT_EQ(mask.ShareLeft(), 0);
}

TEST(PaintMask, RubbingOneSpotClearsNoMoreThanTheBrushCovers) {
    constexpr float kRadius = 0.3f;
    PaintMask mask(Wafer());
    for (int rub = 0; rub < 300; ++rub)
        mask.Erase({0.25f, 0.25f}, kRadius, 0.5f);
    EXPECT_NEAR(1 - mask.ShareLeft(), std::numbers::pi * kRadius * kRadius / 2, 0.005);
}

} // namespace
} // namespace Quorvane

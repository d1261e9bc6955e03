/*
 * Checks how quads are gathered into draw calls and how a sprite is cut into quads. The batching
 * tests add quads to a list and read the batches back, using the fact that each quad adds four
 * vertices and six indices in the order of adding. The sprite test needs no list: it records the
 * pieces handed to its callback.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/render/sprite_layout.h"
#include "support/plain_sprite.h"

namespace Quorvane {
namespace {

constexpr Rect kWholeUv{{0, 0}, {1, 1}};

TEST(DrawList, BatchingSavesCallsButNeverSwapsThingsThatOverlap) {
    const std::shared_ptr<Texture> pages[] = {PlainSprite()->texture, PlainSprite()->texture, PlainSprite()->texture};
    // The fixed seed gives the same quads in each run, so the limit on batches below does not fail
    // by chance.
    RandomGenerator random(7);
    DrawList list;
    list.Begin(Mat4(1), Mat4(1), {540, 1080});
    std::vector<Rect> quads(400);
    for (Rect& quad : quads) {
        quad.min = {random.Range(-1.0f, 0.9f), random.Range(-1.0f, 0.9f)};
        quad.max = quad.min + 0.1f;
        list.AddQuad(pages[random.Range(0, 3)], Mat4(1), quad, kWholeUv, kWhite);
    }

    std::vector<size_t> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        // The first of a quad's six indices, divided by four, is the quad's number: index 20
        // belongs to quad 5.
        for (size_t i = 0; i < batch.indices.size(); i += 6)
            drawn.push_back(batch.indices[i] / 4);
    }
    ASSERT_EQ(drawn.size(), quads.size());
    for (size_t later = 0; later < drawn.size(); ++later) {
        // A quad may be drawn before one that was added earlier only if the two do not overlap.
        for (size_t earlier = 0; earlier < later; ++earlier)
            ASSERT_FALSE(drawn[earlier] > drawn[later] && quads[drawn[earlier]].Overlaps(quads[drawn[later]]));
    }
    EXPECT_LT(list.Batches().size(), 30u);
}

TEST(DrawList, SmallPiecesOfAPileShareCallsAndKeepTheirTextures) {
    const std::shared_ptr<Texture> pages[] = {PlainSprite()->texture, PlainSprite()->texture, PlainSprite()->texture};
    const struct {
        float side;
        // The exact counts pin down the batching: large quads in a pile get a call each, while
        // small ones share calls although their textures take turns.
        size_t batches;
    } cases[] = {{0.1f, 38}, {1, 60}};
    for (const auto& [side, batches] : cases) {
        DrawList list;
        list.Begin(Mat4(1), Mat4(1), {540, 1080});
        for (int i = 0; i < 60; ++i)
            list.AddQuad(pages[i % 3], Mat4(1), {{0, 0}, {side, side}}, kWholeUv, kWhite);
        EXPECT_EQ(list.Batches().size(), batches);
        for (const DrawList::Batch& batch : list.Batches()) {
            // A batch can hold two textures, and each vertex tells which one it shows. Quad i was
            // given page i % 3, so index 22 belongs to quad 5 and page 2.
            for (const uint32_t index : batch.indices)
                ASSERT_EQ(list.Vertices()[index].showsSecond ? batch.secondTexture : batch.texture,
                          pages[index / 4 % 3]);
        }
    }
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
    DrawList list;
    list.Begin(Mat4(1), Mat4(1), {540, 1080});
    // With identity matrices the view spans -1 to 1, so this quad lies to its right. The next two
    // are in view but have no opacity or no area.
    list.AddQuad(nullptr, Mat4(1), {{2, 0}, {3, 1}}, kWholeUv, kWhite);
    list.AddQuad(nullptr, Mat4(1), kWholeUv, kWholeUv, kTransparent);
    list.AddQuad(nullptr, glm::scale(Mat4(1), Vec3(0)), kWholeUv, kWholeUv, kWhite);
    EXPECT_TRUE(list.Batches().empty());
    // All four corners are out of view, yet the quad covers the whole of it and has to stay.
    list.AddQuad(nullptr, Mat4(1), {{-5, -5}, {5, 5}}, kWholeUv, kWhite);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(SpriteLayout, BordersKeepTheirSizeWhileThereIsRoom) {
    const auto sprite = PlainSprite();
    sprite->border = {.left = 20, .right = 30};
    // The sprite is 100 pixels wide: 20 of left border, 50 of middle and 30 of right border. At
    // width 25 the borders shrink in proportion to 10 and 15, and the middle goes. Tiled at 175,
    // the middle has 125 to fill, which takes two whole tiles and half of a third, cut at pixel 20
    // + 25 = 45.
    const struct {
        SpriteFit fit;
        float width;
        std::vector<float> quadEnds;
        std::vector<float> pixelEnds;
    } cases[] = {
        {SpriteFit::Simple, 300, {300}, {100}},
        {SpriteFit::Sliced, 300, {20, 270, 300}, {20, 70, 100}},
        {SpriteFit::Sliced, 25, {10, 25}, {20, 100}},
        {SpriteFit::Tiled, 175, {20, 70, 120, 145, 175}, {20, 70, 70, 45, 100}},
        {SpriteFit::Tiled, 0, {}, {}},
    };
    for (const auto& expected : cases) {
        std::vector<float> quadEnds;
        std::vector<float> pixelEnds;
        LaySprite(*sprite, {{0, 0}, {expected.width, 100}}, expected.fit, 1, [&](const Rect& quad, const Rect& uv) {
            quadEnds.push_back(quad.max.x);
            // Rounding removes the float error of the UVs, so that whole pixels can be compared
            // exactly.
            pixelEnds.push_back(std::round(uv.max.x * 100));
        });
        EXPECT_EQ(quadEnds, expected.quadEnds);
        EXPECT_EQ(pixelEnds, expected.pixelEnds);
    }
}

} // namespace
} // namespace Quorvane

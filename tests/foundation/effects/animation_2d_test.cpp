/*
 * Plays a three-frame sprite animation and records which frame is on screen after each interval.
 * The fixture spawns one animated sprite and gives it its frames, and each test starts a mode of
 * play and compares the recorded indices.
 */
#include "foundation/effects/animation_2d.h"

#include "platform/render/sprite_renderer.h"
#include "support/plain_sprite.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class Animation2DTest : public WorldTest {
protected:
    // The member below is initialised before this body runs, so the component already exists when
    // its frames are filled in.
    Animation2DTest() { animation->frames = {PlainSprite(), PlainSprite(), PlainSprite()}; }

    /// The frame on screen after each of the next steps.
    std::vector<int> Watch(int steps) {
        std::vector<int> shown;
        for (int step = 0; step < steps; ++step) {
            RunFor(animation->speed);
            // A sprite that is not among the frames would be recorded as 3, one past the last
            // index, and fail the comparison.
            const auto frame = std::ranges::find(animation->frames, animation->spriteRenderer->sprite);
            shown.push_back(static_cast<int>(frame - animation->frames.begin()));
        }
        return shown;
    }

    Ref<Animation2D> animation =
        Spawn(R"(<SpriteRenderer name="Coin"><Animation2D startIn="0.25" speed="0.5"/></SpriteRenderer>)")
            ->GetComponent<Animation2D>();
};

TEST_F(Animation2DTest, GoesThereAndBackRestingAtTheEnds) {
    animation->Play(true, false, true);
    // The way up shows 1 and 2, rests on 2, then comes back through 1 to 0. Without a loop it
    // stays at 0; with one, the seventh step sets out again to 1.
    EXPECT_THAT(Watch(7), ElementsAre(1, 2, 2, 1, 0, 0, 0));
    EXPECT_FALSE(animation->isPlaying);
    animation->Play(true, true, true);
    EXPECT_THAT(Watch(7), ElementsAre(1, 2, 2, 1, 0, 0, 1));
}

TEST_F(Animation2DTest, LoopsFromAnyShareOfItsFramesAndPauses) {
    animation->PlayAt(0.6f, true);
    EXPECT_THAT(Watch(3), ElementsAre(2, 0, 1));
    animation->Pause();
    EXPECT_THAT(Watch(2), ElementsAre(1, 1));
    animation->Resume();
    EXPECT_THAT(Watch(1), ElementsAre(2));
    animation->PlayAt(1, true);
    // A share of 1 gives the last index, 2, and not 3, which would lie past the end.
    EXPECT_EQ(animation->id, 2);
}

} // namespace
} // namespace Quorvane

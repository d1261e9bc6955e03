/*
 * Runs a burst and a stopped stream in a test world and counts the particles alive by what they
 * draw, at four vertices to a particle.
 */
#include "platform/render/particles.h"

#include "platform/render/draw_list.h"
#include "support/plain_sprite.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

class ParticlesTest : public WorldTest {
protected:
    void Start(const std::string& fields) {
        particles = Spawn(R"(<Particles name="Fx" width="0.1" )" + fields + "/>")->GetComponent<Particles>();
        particles->sprites = {PlainSprite()};
    }

    size_t CountAfter(double seconds) {
        RunFor(seconds);
        list.Begin(Mat4(1), Mat4(1), {540, 1080});
        particles->Draw(list);
        return list.Vertices().size() / 4;
    }

    Ref<Particles> particles;
    DrawList list;
};

TEST_F(ParticlesTest, ABurstFliesFallsAndEndsByItself) {
    Start(R"(burst="5" delay="0.5" life="1" heading="0" speed="1" gravity="0 -2 0")");
    EXPECT_EQ(CountAfter(0.25), 0u);
    ASSERT_EQ(CountAfter(0.75), 5u);
    // Corners 0 and 2 lie opposite, so their mean is the middle. After 1 s less the delay of 0.5,
    // the age is 0.5: x = 1 * 0.5, y = -2 * 0.5 * 0.5 / 2 = -0.25.
    const Vec2 middle((list.Vertices()[0].position + list.Vertices()[2].position) / 2.0f);
    EXPECT_LT(glm::distance(middle, Vec2(0.5f, -0.25f)), 1e-3f);
    EXPECT_TRUE(particles->IsPlaying());

    EXPECT_EQ(CountAfter(0.6), 0u);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    EXPECT_EQ(CountAfter(0.6), 5u);
}

TEST_F(ParticlesTest, AStreamThatIsStoppedLetsItsLastOnesFinish) {
    Start(R"(rate="10" life="1")");
    EXPECT_EQ(CountAfter(20.05), 10u);
    particles->Stop();
    EXPECT_FALSE(particles->IsPlaying());
    // Those alive were born over the last second, so half of them outlive another 0.5 s.
    EXPECT_EQ(CountAfter(0.5), 5u);
    EXPECT_EQ(CountAfter(0.6), 0u);
}

} // namespace
} // namespace Quorvane

/*
 * Starts particle effects under one container and checks where they are, whether they play and
 * when they end. Effects come by three routes: the VFXTools presets, the VFXManager, which hands
 * back a kept player, and AnimFac, which makes copies of its templates. Time is advanced by
 * RunFor, and a Ref that has turned false shows that its node was destroyed.
 */
#include "foundation/effects/anim_fac.h"
#include "foundation/effects/vfx_manager.h"
#include "foundation/effects/vfx_player.h"
#include "foundation/effects/vfx_tools.h"
#include "platform/render/particles.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

class EffectsTest : public HostTest {
protected:
    // The offset and the scale of 2 make a local position differ from a world position, and the UI
    // layer lets the test see whether effects take on their container's layer.
    Ref<Node> container = Spawn(R"(<Node name="Container" layer="UI" pos="1 0 0" scale="2"/>)");
};

TEST_F(EffectsTest, EveryPresetPlaysAndAllButTheUnendingOnesGoAway) {
    using namespace VFXTools;
    const Vec3 there(5, 6, 7);
    for (void (*play)(Ref<Node>, Vec3) : {Play0001, Play0003, Play0008, Play0009, Play0010, Play0015})
        play(container, there);
    Play0011(container, there);
    // This check runs before the presets without a position are added, since those would not be at
    // this point.
    for (const Ref<Node>& effect : container->Children())
        EXPECT_EQ(effect->Position(), there) << effect->Name();

    for (void (*play)(Ref<Node>) : {Play0002, Play0004, Play0007, Play0012, Play0013, Play0013, Play0014})
        play(container);
    Play0005(container, "VFX_0_1");
    Play0011(container);
    // Seven effects were placed at a point, seven more come from the loop above, and Play0005 and
    // the second Play0011 make 16.
    EXPECT_EQ(container->ChildCount(), 16);
    for (const Ref<Particles>& particles : container->FindAllInChildren<Particles>()) {
        EXPECT_TRUE(particles->IsPlaying()) << particles->Describe();
        EXPECT_EQ(particles->GetNode().GetLayer(), Layer("UI")) << particles->Describe();
    }

    RunFor(5.1);
    std::map<std::string, int> stillPlaying;
    // Effects of one name share an entry that counts those still playing. A 0 means stopped but
    // still there; a destroyed effect has no entry.
    for (const Ref<Node>& effect : container->Children())
        stillPlaying[effect->Name()] += effect->FindInChildren<Particles>()->IsPlaying();
    EXPECT_EQ(stillPlaying,
              (std::map<std::string, int>{
                  {"SmokeExplosion", 0}, {"Hit", 0}, {"TouJinBi", 0}, {"VFX_ZhanPin_Level04_01(Clone)", 1}}));
}

TEST_F(EffectsTest, AKeptEffectIsHiddenOnTimeAndPlayedAgainUnderItsTemplatesName) {
    const auto play = [&](std::string_view name) {
        return VFXManager::Instance().PlayVFX(name, name, container, 1, false, {});
    };
    EXPECT_FALSE(play("VFX_Unknown"));

    const Ref<VFXPlayer> player = play("VFX_Hit");
    RunFor(0.8);
    EXPECT_EQ(play("VFX_Hit"), player);
    // 1.1 seconds have passed since the first play but only 0.3 since the second, so playing again
    // did not extend the wait of 1 second.
    RunFor(0.3);
    EXPECT_FALSE(player->GetNode().IsActive());

    EXPECT_EQ(play("VFX_Hit"), player);
    EXPECT_TRUE(player->GetNode().FindInChildren<Particles>()->IsPlaying());
}

TEST_F(EffectsTest, OverlappingFlightsEachEndAfterTheirOwnWait) {
    const auto factory = Node::Create("Window")->AddComponent<AnimFac>();
    factory->m_Factory = {Template::Parse(R"(<Node name="Coins" active="false"/>)")};
    const auto play = [&](bool move) {
        factory->PlayAnim("Coins", container, Vec3(0), {9, 9, 0}, Vec3(1), 2, move);
        // Each play puts its own node in objGO, so the reference has to be taken before the next
        // play.
        return factory->objGO;
    };
    const Ref<Node> still = play(false);
    const Ref<Node> first = play(true);
    RunFor(3);
    EXPECT_FALSE(still);
    const Ref<Node> second = play(true);

    // The first flight is now 11.5 seconds old and has arrived. A second later it is gone, while
    // the other, begun 3 seconds after it, is 9.5 seconds old and lives on.
    RunFor(8.5);
    EXPECT_EQ(first->Position(), Vec3(9, 9, 0));
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->IsActive());
    RunFor(3);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace Quorvane

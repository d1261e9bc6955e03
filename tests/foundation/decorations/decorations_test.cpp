/*
 * Runs the decorative components for stretches of simulated time and compares what they show with
 * values worked out from their settings. The water, snow and pagoda tests spawn small scenes from
 * markup. The widget test plays the real hall and puts fingers on it through the Input service,
 * and needs a frame after each change of a finger before the answer is read.
 */
#include "drive/targets.h"
#include "foundation/decorations/shallow_water_object.h"
#include "foundation/decorations/snow.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "support/game_test.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

using DecorationsTest = HostTest;

TEST_F(DecorationsTest, ACharacterStirsTheWaterAboveItUntilItLeaves) {
    Service<Resources>();
    const Ref<Node> pond = Spawn(R"(<Node name="Pond">
        <MeshRenderer name="Water" layer="Water" mesh="Quad" rot="90 0 0" scale="4">
            <MeshCollider/>
            <ShallowWater _initShader="WaterStill" _updateShader="WaterStep" _resolution="64.9 32"/>
        </MeshRenderer>
        <ShallowWaterCharacter name="Fish" pos="1 -1 0" _waterLayers="Water"/>
    </Node>)");
    RunFor(1);
    // The cast gives null when the material holds another kind of texture or none, so the ASSERT
    // below must come before the first use.
    const auto waves = std::dynamic_pointer_cast<SimulationTexture>(
        pond->Find<MeshRenderer>("Water")->OwnMaterial().GetTexture("_ShallowWaveBuffer"));
    ASSERT_TRUE(waves);
    // A fractional resolution is cut to whole pixels: 64.9 becomes 64, not 65.
    EXPECT_EQ(waves->Width(), 64);
    EXPECT_NEAR(waves->StepsAsked(), 100, 2);
    EXPECT_EQ(waves->StepMaterial().GetFloat("_gotInput"), 1);
    // The quad is 4 wide and centred on 0, so it spans x from -2 to 2. The fish at x = 1 is at (1
    // + 2) / 4 = 0.75 of the width.
    EXPECT_NEAR(waves->StepMaterial().GetFloat("_inputX"), 0.75f, 1e-4f);

    // x = 3 lies beyond the water's edge at 2, so there is no water above the fish and the input
    // flag must fall back to 0.
    pond->Find("Fish")->SetPosition({3, -1, 0});
    Frames(2);
    EXPECT_EQ(waves->StepMaterial().GetFloat("_gotInput"), 0);
}

TEST_F(DecorationsTest, SnowStartsWithAFlurryAndUsesItsFlakesAgain) {
    const Ref<Node> sky =
        Spawn(R"(<SonwCortoller name="Sky" sonw="Flake"><SonwDrop name="Flake" active="false"/></SonwCortoller>)");
    RunFor(1);
    EXPECT_EQ(sky->FindAllInChildren<SonwDrop>().size(), 40u + 5u);
    RunFor(120);
    // Five new flakes in every second would make 45 + 5 * 120 = 645 by now. A count that stays
    // near a hundred shows that flakes are used again.
    EXPECT_THAT(sky->FindAllInChildren<SonwDrop>().size(), testing::AllOf(testing::Ge(87u), testing::Le(126u)));
    EXPECT_LT(sky->ChildCount(), 170);
}

TEST_F(DecorationsTest, ThePagodaTwinklesAndADecalTurnsAtItsBounds) {
    const Ref<Node> street = Spawn(R"(<Node name="Street">
        <StonePagodaAni name="Pagoda" RotatorSp="Top" TwinkleSp="Top"><SpriteRenderer name="Top"/></StonePagodaAni>
        <DecalMovement name="Decal" pos="1.5 0 0"/>
    </Node>)");
    const auto top = street->Find<SpriteRenderer>("Pagoda/Top");
    RunFor(1.5);
    EXPECT_NEAR(top->color.a, 0.5f, 0.04f);
    // The turn is 90 degrees a second in the negative direction: 1.5 seconds give -135, read back
    // as 225.
    EXPECT_NEAR(top->GetNode().Euler().y, 360 - 90 * 1.5f, 0.1f);
    EXPECT_NEAR(street->Find("Decal")->Position().x, 1, 0.04f);
    RunFor(0.75);
    EXPECT_NEAR(top->color.a, 0.75f, 0.08f);
}

using PointerOverWidgets = GameTest;

TEST_F(PointerOverWidgets, AreSeenOnlyWhileAFingerRestsOnAWidget) {
    Play("hall");
    const Ref<MouseController> mouse = Node::Create("Mouse")->AddComponent<MouseController>();
    const Vec2 widget = TapPointOf(Target("ExhibitionWnd/m_ManualBtn"));
    const Vec2 table = TapPointOf(Target("Room_1/Table_1/Table"));
    auto& input = Service<Input>();
    EXPECT_FALSE(mouse->CheckGuiRaycastObjects());

    input.PointerDown(1, table);
    driver.Frames(1);
    EXPECT_FALSE(mouse->CheckGuiRaycastObjects());
    // The first finger still rests on the table, so one finger on a widget is enough, whatever the
    // others touch.
    input.PointerDown(2, widget);
    driver.Frames(1);
    EXPECT_TRUE(mouse->CheckGuiRaycastObjects());

    input.PointerUp(1, table);
    driver.Frames(2);
    EXPECT_TRUE(mouse->CheckGuiRaycastObjects());
    input.PointerUp(2, widget);
    driver.Frames(2); // A finger is still there in the frame that it rises in.
    EXPECT_FALSE(mouse->CheckGuiRaycastObjects());
}

} // namespace
} // namespace Quorvane

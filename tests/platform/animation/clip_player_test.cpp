/*
 * Spawns small scenes from XML, lets simulated time pass with RunFor or Frames, and compares the
 * nodes with the pose their clips should give. The Animator tests drive states by triggers,
 * conditions and parameters; the Skeleton test plays clips by number or name on several tracks.
 * Requests are made between steps and show their effect only after time has moved on. Expected
 * values are mostly the rest pose from the XML combined with the track, such as a turn of 5 plus
 * 20.
 */
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layout_rect.h"
#include "platform/scene/xml_reader.h"
#include "platform/ui/image.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

// Passes a node's messages on to a function. That function must be set before a message arrives,
// as calling an empty std::function throws.
struct MessageSpy : Component {
    void OnMessage(std::string_view message) override { onMessage(message); }

    std::function<void(std::string_view)> onMessage;
};

// Answers any reference with a new sprite of that name, so sprites must be compared by name and
// not by pointer.
struct AnySprite : AssetResolver {
    std::shared_ptr<Asset> Resolve(std::string_view, std::string_view reference) override {
        const auto sprite = std::make_shared<Sprite>();
        sprite->name = reference;
        return sprite;
    }
};

using AnimatorTest = WorldTest;
using SkeletonTest = WorldTest;

TEST_F(AnimatorTest, ATriggerActsAtTheNextStepAndDisablingKeepsThePose) {
    const auto slot = Spawn(R"(<Animator name="Slot" pos="5 1 0">
        <clip name="Idle" length="0.4"/>
        <clip name="Come" ease="linear"><track pos="rest; 0 0 -2"/></clip>
        <clip name="Home" then="Idle"><track pos="0 0 -2; rest"/></clip>
      </Animator>)");
    const auto animator = slot->GetComponent<Animator>();
    animator->SetTrigger("Come");
    animator->SetTrigger("Home");
    animator->ResetTrigger("Home");
    // The trigger has been set, but no step has run, so Idle with its 0.4 is still the state.
    EXPECT_EQ(animator->StateLength(), 0.4f);
    RunFor(0.5);
    EXPECT_EQ(animator->StateLength(), 1);
    animator->SetEnabled(false);
    RunFor(1);
    // Half of Come's one second has passed, and linear easing puts x midway between 5 and 0. The
    // second spent disabled must not count.
    EXPECT_NEAR(slot->Position().x, 2.5f, 0.01f);

    animator->SetEnabled(true);
    // With the 0.5 from before, this reaches 1.1, past the end of Come, whose last pose is held.
    RunFor(0.6);
    EXPECT_EQ(slot->Position(), Vec3(0, 0, -2));
    animator->SetTrigger("Home");
    // Home ends after 1 and goes on to Idle, which has no track, so the node is back at rest.
    RunFor(1.2);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(slot->Position(), Vec3(5, 1, 0));
    EXPECT_THROW(animator->SetTrigger("Dance"), std::out_of_range);
}

TEST_F(AnimatorTest, GaitAndFacingAreChosenOnLayersOfTheirOwn) {
    const auto walker = Spawn(R"(<Animator name="Walker">
        <clip name="stand" when="Speed = 0"/>
        <clip name="walk" when="Speed > 0" loop="true"><track path="Leg" rot="20"/></clip>
        <clip name="right" layer="1" when="facing right"/>
        <clip name="left" layer="1" when="facing left"><track path="Body" scale="-1 1"/></clip>
        <clip name="up" layer="1" when="facing up"><track path="Body/Face" active="0"/></clip>
        <Node name="Body" scale="2"><Node name="Face"/><Node name="Leg" rot="5"/></Node>
      </Animator>)");
    // Tracks combine with the rest pose: the leg's 5 plus 20 gives 25, the body's 2 times -1 gives
    // -2. A look of 0 0 keeps the last facing, so the second step is still turned left. At 1 1 the
    // sideways direction wins over up, which shows the face again.
    const struct {
        Vec2 look;
        float speed, leg, scale;
        bool face;
    } steps[] = {
        {{-1, 0.3f}, 1, 25, -2, true}, {{0, 0}, 0, 5, -2, true}, {{0.2f, 1}, 1, 25, 2, false}, {{1, 1}, 0, 5, 2, true}};
    const auto animator = walker->GetComponent<Animator>();
    for (const auto& step : steps) {
        animator->SetFloat("LookX", step.look.x);
        animator->SetFloat("LookY", step.look.y);
        animator->SetFloat("Speed", step.speed);
        RunFor(0.2);
        EXPECT_NEAR(walker->Find("Body/Leg")->LocalEuler().z, step.leg, 0.01f);
        EXPECT_EQ(walker->Find("Body")->LocalScale().x, step.scale);
        EXPECT_EQ(walker->Find("Body/Face")->IsActive(), step.face);
    }
}

TEST_F(AnimatorTest, AConditionActsOnceUntilTheNodeIsShownAnew) {
    const auto door = Spawn(R"(<Animator name="Door">
        <clip name="shut"/>
        <clip name="opening" when="OpenDoor; !IsOpen" then="open"/>
        <clip name="open"/>
      </Animator>)");
    const auto animator = door->GetComponent<Animator>();
    // IsOpen is never set, so the condition stays true for the rest of the test.
    animator->SetBool("OpenDoor", true);
    RunFor(1.1);
    // Changing an unrelated parameter must not let the condition, still true, start "opening"
    // again.
    animator->SetInt("Other", 3);
    Frames(1);
    EXPECT_EQ(animator->StateName(), "open");
    door->SetActive(false);
    // Showing the node starts its clips afresh but keeps OpenDoor, so the condition acts once
    // more.
    door->SetActive(true);
    Frames(1);
    EXPECT_EQ(animator->StateName(), "opening");
}

TEST_F(AnimatorTest, EventsComeOnceInEachRoundAndMayStopTheAnimator) {
    ProvideService<AssetResolver>(std::make_shared<AnySprite>());
    const auto dice = Spawn(R"(<SpriteRenderer name="Dice" sprite="still"><Animator speed="2">
        <clip name="roll" loop="true" events="End; 0: Begin"><track sprite="one; two"/></clip>
      </Animator></SpriteRenderer>)");
    const auto animator = dice->GetComponent<Animator>();
    std::string heard;
    // The spy is added after Spawn and still hears Begin, because events at 0 are sent with the
    // first step. Disabling the animator from inside its own message must be possible.
    dice->AddComponent<MessageSpy>()->onMessage = [&](std::string_view message) {
        heard += message;
        animator->SetEnabled(message != "End");
    };
    // At speed 2 a round takes 0.5, so this is 0.8 of the way through and before End.
    RunFor(0.4);
    EXPECT_EQ(dice->GetComponent<SpriteRenderer>()->sprite->name, "two");
    // Time for four more rounds, but End switches the animator off, so nothing further is heard
    // until it is enabled again.
    RunFor(2);
    animator->SetEnabled(true);
    RunFor(2);
    EXPECT_EQ(heard, "BeginEndBeginEnd");

    const auto controller = std::make_shared<AnimationController>();
    ReadXmlFields(R"(<AnimationController><clip><track alpha="0.5"/></clip></AnimationController>)", "test",
                  FieldOf(*controller));
    animator->SetController(controller);
    animator->SetEnabled(true);
    Frames(1);
    // The new clip has no sprite track, so the sprite must return to the one given in the XML and
    // not stay at "two".
    EXPECT_EQ(dice->GetComponent<SpriteRenderer>()->sprite->name, "still");
    EXPECT_EQ(dice->GetComponent<SpriteRenderer>()->color.a, 0.5f);
}

TEST_F(AnimatorTest, AChangeOfClipIsSmoothedTheShortWayRound) {
    const auto wheel = Spawn(R"(<Animator name="Wheel" fade="1">
        <clip name="a"><track rot="340"/></clip>
        <clip name="b"><track rot="0"/></clip>
      </Animator>)");
    Frames(1);
    EXPECT_NEAR(wheel->LocalEuler().z, 340, 0.01f);
    wheel->GetComponent<Animator>()->SetTrigger("b");
    // Halfway through the fade of 1 the short way gives 350, 10 of the 20 degrees from 340 up to
    // 360. The long way would stand at 170.
    RunFor(0.5);
    EXPECT_NEAR(wheel->LocalEuler().z, 350, 0.1f);
}

TEST_F(AnimatorTest, AMistakeInAClipIsReportedWithItsLineWhenItIsRead) {
    for (const char* clip :
         {R"(<clip><track rot="1 2"/></clip>)", R"(<clip ease="soft"><track/></clip>)",
          R"(<clip when="facing north"/>)", R"(<clip events="2: Late"/>)", R"(<clip length="0"/>)"}) {
        const auto read = [&] { Template::Parse(fmt::format("<Animator name=\"A\">\n{}</Animator>", clip), "a.xml"); };
        EXPECT_THAT(read, testing::ThrowsMessage<XmlError>(testing::HasSubstr("a.xml:2"))) << clip;
    }
}

TEST_F(SkeletonTest, HigherTracksWinAndQueuedClipsWaitTheirTurn) {
    const auto figure = Spawn(R"(<Panel name="Figure">
        <Skeleton play="idle" fade="0">
          <clip name="idle" loop="true"><track path="Arm" move="0 10" color="#FF0000"/></clip>
          <clip name="point" length="0.5"><track path="Arm" move="0 0; 30 0"/></clip>
          <clip name="talk"/>
        </Skeleton>
        <Image name="Arm" anchor="top" at="1 2"/>
      </Panel>)");
    const auto skeleton = figure->GetComponent<Skeleton>();
    const auto arm = figure->Find<Image>("Arm");
    const auto armPosition = [&] { return arm->GetNode().Layout()->AnchoredPosition(); };
    // The first argument is the track. Talk moves nothing, so idle, playing below it, still shows.
    skeleton->Play(2, "talk", Skeleton::Looping);
    RunFor(1.5);
    // Clips can be given by number from 0, so 1 is "point". It waits for the running round of talk
    // to end at 2.0.
    skeleton->Queue(2, 1, Skeleton::Once);
    RunFor(0.4);
    // At 1.9 talk is still on, and the arm has its place of 1 2 plus idle's 0 10.
    EXPECT_EQ(armPosition(), Vec2(1, 12));
    RunFor(1);
    // Point ran from 2.0 to 2.5 and holds its last key. Its move replaces idle's and is not added,
    // giving 1 + 30 and 2 + 0. It has no colour, so idle's red remains.
    EXPECT_EQ(armPosition(), Vec2(31, 2));
    EXPECT_EQ(arm->color, kRed);

    skeleton->Reset();
    Frames(1);
    EXPECT_EQ(armPosition(), Vec2(1, 2));
    EXPECT_EQ(arm->color, kWhite);
    // Three clips are numbered 0 to 2, so 3 is the first number out of range.
    EXPECT_THROW(skeleton->Play(0, 3, Skeleton::Once), std::out_of_range);
}

} // namespace
} // namespace Quorvane

/*
 * Starts tweens on nodes, runs the world on with RunFor or Frames, then reads back the nodes'
 * transforms and the letters that callbacks left in one shared string. A callback adds its letter
 * when it runs, so comparing that string checks at once which callbacks ran, how often and in what
 * order. Times are picked so that a check falls between two events, not on one.
 */
#include "platform/animation/tween.h"

#include "platform/render/sprite_renderer.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

class TweenTest : public WorldTest {
protected:
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    Ref<Node> node = Node::Create("Node");
    Ref<Node> other = Node::Create("Other");
    std::string heard;
};

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterTheDelayAndEndsExactly) {
    // The tween starts at 0.5 s, so the move at 0.4 s sets its first value: 100.3, with 100 to go.
    // At 1.0 s half its time is gone and 25.3 is expected, 75 of the 100 covered, as the default
    // ease slows towards the end. Being inactive does not hold the node's tween up.
    Tween::Move(node, {0.3f, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note('a'));
    RunFor(0.4);
    node->SetPosition({100.3f, 0, 0});
    node->SetActive(false);
    RunFor(0.6);
    EXPECT_NEAR(node->Position().x, 25.3f, 0.01f);
    EXPECT_EQ(heard, "");
    RunFor(1);
    EXPECT_EQ(node->Position().x, 0.3f);
    EXPECT_EQ(heard, "a");
}

TEST_F(TweenTest, WhatTakesNoTimeCompletesInTheNextStep) {
    Tween::Scale(node, 2, 0).OnComplete(Note('a'));
    Tween::Sequence(node).OnComplete(Note('b'));
    // An endless loop over an empty sequence must complete as well, not spin without time passing.
    Tween::Sequence(node).SetLoops(Tween::kForever).OnComplete(Note('c'));
    EXPECT_EQ(heard, "");
    Frames(1);
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, TurnsPastAFullCircle) {
    node->SetLocalEuler({0, 0, 10});
    Tween::RotateBy(node, {0, 0, 800}, 2).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(node->LocalEuler().z, 210, 0.1f);
    // The end is 10 + 800 = 810 degrees, two full turns and 90.
    RunFor(2);
    EXPECT_NEAR(node->LocalEuler().z, 90, 0.1f);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderAndOutlastsTheirNodes) {
    // The joined move makes the first step last 1 s although the scale ends at 0.5 s, and it does
    // so even after its node is gone at 0.2 s. So 'b' is still unheard at 0.9 s and 'x' is never
    // heard. The last step peaks at 4 at 1.2 s and is back at 2 at 1.4 s.
    Tween::Sequence(node)
        .Append(Tween::Scale(node, 2, 0.5f).OnComplete(Note('a')))
        .Join(Tween::Move(other, kUp, 1).OnComplete(Note('x')))
        .AppendCall(Note('b'))
        .Append(Tween::Scale(node, 4, 0.2f).SetLoops(2, LoopStyle::BackAndForth))
        .OnComplete(Note('c'));
    other->Destroy(0.2f);
    RunFor(0.9);
    EXPECT_EQ(heard, "a");
    RunFor(0.3);
    EXPECT_NEAR(node->LocalScale().x, 4, 0.02f);
    RunFor(0.3);
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsUntilItsNodesTweensAreKilled) {
    const Tween pulse = Tween::Sequence(node)
                            .Append(Tween::Scale(node, 2, 1))
                            .Append(Tween::Scale(node, 1, 1).OnComplete(Note('a')))
                            .SetLoops(Tween::kForever);
    const Tween bystander = Tween::Move(other, kUp, 10);
    // A round takes 2 s, so 'a' is heard at 2 s and 4 s. Half a second into the third round the
    // scale has eased to 1.75, where the kill must leave it.
    RunFor(4.5);
    EXPECT_EQ(heard, "aa");
    Tween::KillAllOf(node);
    RunFor(2);
    EXPECT_NEAR(node->LocalScale().x, 1.75f, 0.01f);
    EXPECT_FALSE(pulse.IsRunning());
    EXPECT_TRUE(bystander.IsRunning());
}

TEST_F(TweenTest, ACallbackMayDestroyItsOwnerAndStartMoreTweens) {
    Tween::Sequence(node)
        .AppendCall([this] {
            // The sequence goes with its node, so neither 'x' nor 'y' may follow, while the tweens
            // started on the other node in the same callback still run.
            node->DestroyNow();
            for (int i = 0; i < 50; ++i)
                Tween::Move(other, kUp, 0);
        })
        .AppendCall(Note('x'))
        .OnComplete(Note('y'));
    Frames(2);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(other->Position(), kUp);
}

TEST_F(TweenTest, RestartingPlaysAgainFromTheFirstValue) {
    Tween::Move(node, {10, 0, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.8);
    // At this point x is 8. Starting again from there would give 8.2 after 0.1 s; starting from
    // the first value, 0, gives 1.
    Tween::RestartAll();
    RunFor(0.1);
    EXPECT_NEAR(node->Position().x, 1, 0.01f);
}

TEST_F(TweenTest, FadingANodeWithoutAPictureFadesThoseBelowInProportion) {
    // The shadow's alpha is 0x80 of 0xFF, about 0.5, so fading its parent to 0.5 leaves about
    // 0.25.
    const auto figure = Spawn(R"(<Node name="Figure"><SpriteRenderer name="Shadow" color="#00000080"/></Node>)");
    Tween::Fade(figure, 0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_NEAR(figure->Find<SpriteRenderer>("Shadow")->color.a, 0.25f, 0.01f);
}

} // namespace
} // namespace Quorvane

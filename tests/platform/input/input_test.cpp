/*
 * Feeds pointer and wheel events to the input as a system would, steps frames, and checks what
 * comes out: finger events, taps, pinch ratios and the movement of a dragged camera. Events wait
 * until a frame takes them, so nothing is heard until one has run. Several tests place a window on
 * a canvas to check that touches on it are kept from the scene.
 */
#include "platform/input/input.h"

#include "platform/input/glide.h"

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

class InputTest : public TouchTest {
protected:
    InputTest() {
        input.fingerTap.Add([this](const Finger& finger) { taps.push_back(finger); });
    }

    std::vector<Finger> taps;
};

TEST_F(InputTest, AFlickFedBetweenTwoFramesIsSpreadOutSoThatNoMovementIsLost) {
    std::vector<std::string> heard;
    input.fingerDown.Add([&](const Finger&) { heard.push_back("down"); });
    input.fingerHeld.Add([&](const Finger& finger) { heard.push_back(fmt::format("held {}", finger.Delta().x)); });
    input.fingerUp.Add([&](const Finger&) { heard.push_back("up"); });
    // A move without a finger down is not reported. The two moves after the press, 50 each, come
    // out as a single 100, and the lift is heard before the second press although all were fed
    // before the first frame.
    input.PointerMove(0, {5, 5});
    input.PointerDown(0, {100, 100});
    input.PointerMove(0, {150, 100});
    input.PointerUp(0, {200, 100});
    input.PointerDown(0, {0, 0});
    Frames(4);
    EXPECT_THAT(heard, testing::ElementsAre("down", "held 0", "held 100", "up", "down", "held 0"));
}

TEST_F(InputTest, OnlyAShortLoneTouchThatStaysPutIsATap) {
    // This slide ends where it began, so a tap must be judged by the farthest the finger strayed,
    // not by its end point. Further down, a slide of 10 each way is small enough to pass.
    Press({0, 0});
    SlideTo({100, 0});
    SlideTo({0, 0});
    Lift();

    Press({0, 0});
    RunFor(2);
    Lift();

    // The other finger is down for the whole of the tap, which rules it out although the tap is
    // short and still.
    input.PointerDown(1, {0, 0});
    Tap({0, 0});
    input.PointerUp(1, {0, 0});
    Frames(2);
    EXPECT_TRUE(taps.empty());

    Press({0, 0});
    SlideTo({10, 10});
    Lift();
    EXPECT_EQ(taps.size(), 1);
}

TEST_F(InputTest, TheTapThatClosesAWindowStillCountsAsOverIt) {
    const Ref<Node> close = SpawnCanvas("<Image name='Close'><Button/></Image>")->Child(0);
    // The click hides the image during the first tap, so whether the finger is over it has to be
    // settled before the click is handled. The second tap at the same point finds nothing there.
    close->GetComponent<Button>()->clicked.Add([&] { close->SetActive(false); });
    Tap({0, 0});
    Tap({0, 0});
    ASSERT_EQ(taps.size(), 2);
    EXPECT_TRUE(taps[0].overUi);
    EXPECT_FALSE(taps[1].overUi);
}

TEST_F(InputTest, TwoFingersOrTheWheelPinchTheSceneButNotThroughAWindow) {
    SpawnCanvas("<Image name='Window' at='0 500'/>");
    // The fingers start 100 apart and end 200 apart, and 0.5 is expected: the ratio is the old
    // distance to the new, so spreading gives less than 1. Over the window it stays at 1.
    const auto spreadFrom = [&](Vec2 start) {
        input.PointerDown(1, OnScreen(start - Vec2(100, 0)));
        Press(start);
        SlideTo(start + Vec2(100, 0), 1);
        // Read before the fingers lift, while the frame of the slide is still the latest.
        const float ratio = input.PinchRatio();
        input.PointerUp(1, OnScreen(start - Vec2(100, 0)));
        Lift();
        return ratio;
    };
    const auto rollAt = [&](Vec2 point) {
        input.Wheel(OnScreen(point), 1);
        Frames(1);
        return input.PinchRatio();
    };
    EXPECT_FLOAT_EQ(spreadFrom({0, 0}), 0.5);
    EXPECT_EQ(spreadFrom({0, 500}), 1);
    EXPECT_LT(rollAt({0, 0}), 1);
    EXPECT_EQ(rollAt({0, 500}), 1);
}

TEST_F(InputTest, ADraggedSceneStaysUnderTheFingerAndInsideItsArea) {
    const struct {
        // The text closes the Camera's tag and opens the CameraDrag's, so that the area limits
        // appended below land on the CameraDrag.
        std::string camera;
        Vec3 farCorner;
    } cases[] = {
        {"pos='0 0 -20' fieldOfView='50'><CameraDrag", {-20, -20, 0}},
        {"pos='0 10 -10' rot='45 0 0' orthographic='true'><CameraDrag overGround='true'", {-20, 0, -20}},
    };
    for (const auto& [settings, farCorner] : cases) {
        SCOPED_TRACE(settings);
        const Ref<Node> node = Spawn("<Camera name='Eye' " + settings + " areaMin='-20' areaMax='20'/></Camera>");
        const Ref<Camera> camera = node->GetComponent<Camera>();
        // Both cameras look at the world's origin, which is therefore under the finger at the
        // start and must be under it at the end.
        Drag({0, 0}, {300, 400});
        EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen({0, 0, 0})), OnScreen({300, 400})), 0.1);

        // The drag goes far past the area, so the camera must stop where the area's corner meets
        // the screen's corner at 0, 0.
        Drag({0, 0}, {9000, 9000});
        EXPECT_LT(glm::length(Vec2(camera->WorldToScreen(farCorner))), 0.1);

        // This lies outside the area, which limits drags and not positions that are set directly.
        node->SetPosition({99, 99, -20});
        RunFor(1);
        EXPECT_EQ(node->Position(), Vec3(99, 99, -20)) << "the game's own moves are left alone";
        node->DestroyNow();
    }
}

TEST(Glide, CoastsAsFarInLongFramesAsInShortOnes) {
    // Ten moves of 10 in 1/60 s build up a speed of 600 a second. Coasting then runs for 3 s in
    // frames of the given length, and the summed way has to agree within 3 percent, even with
    // three frames of a second each.
    const auto coast = [](float frame, float friction) {
        Glide glide;
        for (int i = 0; i < 10; ++i)
            glide.Follow({10, 0}, 1.0f / 60);
        float way = 0;
        for (float time = 0; time < 3; time += frame)
            way += glide.Coast(frame, friction).x;
        return way;
    };
    for (const float friction : {3.0f, 7.0f, 30.0f}) {
        const float quick = coast(1.0f / 60, friction);
        for (const float frame : {0.1f, 1.0f / 3, 1.0f})
            EXPECT_NEAR(coast(frame, friction), quick, 0.03f * quick) << frame << " s frames, friction " << friction;
    }
}

TEST_F(InputTest, ADragThatBeginsOnAWindowLeavesTheCameraAlone) {
    SpawnCanvas("<Image name='Window'/>");
    const Ref<Node> camera = Spawn("<Camera name='Eye' pos='0 0 -5'><CameraDrag/></Camera>");
    Drag({0, 0}, {300, 400});
    EXPECT_EQ(camera->Position(), Vec3(0, 0, -5));
}

} // namespace
} // namespace Quorvane

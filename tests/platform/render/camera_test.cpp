/*
 * Checks that a camera's conversions between world, screen and plane undo each other and match its
 * drawing matrices, in perspective and orthographic view, and that window pixels map to the
 * screen.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    const Vec3 point(2, 1, 4);
    for (const bool orthographic : {false, true}) {
        const auto camera =
            Spawn(R"(<Camera name="Eye" pos="1 3 -9" rot="15 10 5" scale="3"/>)")->GetComponent<Camera>();
        camera->orthographic = orthographic;

        const Vec3 onScreen = camera->WorldToScreen(point);
        // Dividing by w gives -1 to 1 across the view; adding one and halving turns that into a
        // share of the screen's size.
        const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size()), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-4f);

        const Ref<Node> plane = Spawn(R"(<Node name="Plane" pos="0 0 4"/>)");
        EXPECT_LT(glm::distance(camera->ScreenToPlane(onScreen, *plane).value(), point), 1e-3f);
        // The plane is now behind the camera, which stands at z -9 and looks towards greater z.
        plane->SetPosition({0, 0, -20});
        EXPECT_FALSE(camera->ScreenToPlane(onScreen, *plane));
    }
}

TEST(Screen, AWindowsPixelsMapToTheScreenBetweenTheBars) {
    // The picture is half as wide as it is high, so it takes 540 of 1000 pixels and leaves bars of
    // 230. Window y counts downwards and screen y upwards.
    EXPECT_EQ(Screen::FromWindow({230, 1080}, 1000, 1080), Vec2(0, 0));
    EXPECT_EQ(Screen::FromWindow({770, 0}, 1000, 1080), Screen::Size());
    EXPECT_EQ(Screen::FromWindow({135, 500}, 270, 1000), Screen::Size() / 2.0f);
    EXPECT_GT(Screen::Viewport(0, 0).height, 0);
}

} // namespace
} // namespace Quorvane

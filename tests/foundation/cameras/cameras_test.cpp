/*
 * Drives cameras and modules in a simulated world: simulated fingers or notifications go in,
 * frames are run, and the state of the components is read back. The camera tests spawn nodes from
 * markup and look cameras up by their type through RTCamera. The module test finds the shown
 * module through ModuleCtrl. Most effects appear when a frame is processed, so a check that skips
 * the frame before it would read the old state.
 */
#include "foundation/cameras/module_ctrl.h"
#include "foundation/cameras/pinch_camera.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "support/log_capture.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

class Cameras : public TouchTest {
protected:
    /// Two fingers, `from` apart, move to `to` apart in one frame.
    void Spread(float from, float to) {
        // Both fingers lie on a horizontal line centred on the origin, so the pinch changes their
        // distance but not their middle. A frame runs between press and move so that the starting
        // distance is seen before it changes.
        input.PointerDown(0, OnScreen({-from / 2, 0}));
        input.PointerDown(1, OnScreen({from / 2, 0}));
        Frames(1);
        input.PointerMove(0, OnScreen({-to / 2, 0}));
        input.PointerMove(1, OnScreen({to / 2, 0}));
        Frames(1);
        input.PointerUp(0, OnScreen({-to / 2, 0}));
        input.PointerUp(1, OnScreen({to / 2, 0}));
    }
};

TEST_F(Cameras, APinchZoomsTheHallSmoothlyWithinItsLimits) {
    const Ref<Node> hall = Spawn(R"(<Camera name="Hall"><RTCamera CameraType="Exhibition"/><PinchCamera/></Camera>)");
    const Ref<Camera> camera = hall->GetComponent<Camera>();
    const Ref<PinchCamera> pinch = hall->GetComponent<PinchCamera>();

    Spread(200, 400);
    // Zoom is the target and holds its new value at once, while fieldOfView follows over several
    // frames. After the first frame it is near 50 - 25 * 0.154 = 46.15, and after two more seconds
    // it has arrived at 25.
    EXPECT_FLOAT_EQ(pinch->Zoom, 25);
    EXPECT_NEAR(camera->fieldOfView, 50 - 25 * 0.154f, 0.05f) << "a frame covers about 15.4% of the way";
    RunFor(2);
    EXPECT_NEAR(camera->fieldOfView, 25, 0.01f);

    Spread(400, 100);
    EXPECT_FLOAT_EQ(pinch->Zoom, 50) << "clamped";
    // The limit is raised before Zoom is set, or the frame would cut 80 back to 50. Lowering the
    // limit again shows that the clamp works on a frame without any pinch.
    pinch->ClampMax = 80;
    pinch->Zoom = 80;
    Frames(1);
    EXPECT_FLOAT_EQ(pinch->Zoom, 80);
    pinch->ClampMax = 50;
    Frames(1);
    EXPECT_FLOAT_EQ(pinch->Zoom, 50);

    camera->SetEnabled(false);
    Spread(200, 400);
    EXPECT_FLOAT_EQ(pinch->Zoom, 50) << "a camera that is off does not zoom";
}

TEST_F(Cameras, TheGardensPinchSetsTheSizeOfItsPictureAndAViewHasOneCamera) {
    const Ref<Node> hall = Spawn(R"(<Camera name="Hall"><RTCamera CameraType="Exhibition"/></Camera>)");
    const Ref<Node> garden = Spawn(
        R"(<Camera name="Garden" orthographic="true"><RTCamera CameraType="VillaLib"/><PinchCamera Zoom="30"/></Camera>)");
    // Both cameras are switched off first, so that the garden's being on can only come from Open.
    hall->GetComponent<Camera>()->SetEnabled(false);
    garden->GetComponent<Camera>()->SetEnabled(false);
    RTCamera::Open(RTCameraType::VillaLib);
    EXPECT_TRUE(RTCamera::IsOn(RTCameraType::VillaLib));
    EXPECT_EQ(RTCamera::CameraOf(RTCameraType::VillaLib).depth, 1);
    Frames(1);
    // An orthographic camera takes Zoom as its orthographicSize instead of a field of view, and is
    // at 30 after one frame.
    EXPECT_FLOAT_EQ(garden->GetComponent<Camera>()->orthographicSize, 30);

    const LogCapture log;
    // The hall's camera is switched off here but still holds its type. The newcomer is turned away
    // with one log line and does not replace it.
    Spawn(R"(<Camera name="Second"><RTCamera CameraType="Exhibition"/></Camera>)");
    EXPECT_EQ(&RTCamera::CameraOf(RTCameraType::Exhibition), hall->GetComponent<Camera>().Get());
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("has a camera already")));
    hall->Destroy();
    // After the holder is gone the type has no camera, and the refused second one does not move
    // up. Find then gives nothing, while CameraOf throws.
    Frames(1);
    EXPECT_FALSE(RTCamera::Find(RTCameraType::Exhibition));
    EXPECT_THROW(RTCamera::CameraOf(RTCameraType::Exhibition), std::out_of_range);
}

TEST_F(Cameras, OneModuleIsShownAtATimeAndAHideHidesWhicheverIsShown) {
    const Ref<Node> modules = Spawn(R"(<Node name="Modules">
        <Node name="Booth"><ModuleCtrl eModuleCtrlType="Booth" Root="Root"/><Node name="Root" active="false"/></Node>
        <Node name="Workshop"><ModuleCtrl eModuleCtrlType="Workshop" Root="Root"/><Node name="Root" active="false"/></Node>
    </Node>)");
    const Ref<Node> booth = modules->Find("Booth/Root");
    const Ref<Node> workshop = modules->Find("Workshop/Root");

    SendNotification(BOOTH_INIT);
    EXPECT_TRUE(booth->IsActive());
    EXPECT_EQ(ModuleCtrl::Current(), ModuleType::Booth);
    // The argument names the workshop although the booth is shown, which proves that the hide does
    // not depend on the type it is given.
    SendNotification(MODULE_HIDE, ModuleType::Workshop);
    EXPECT_FALSE(booth->IsActive());
    EXPECT_EQ(ModuleCtrl::Current(), ModuleType::None);

    // Another module's notification comes first, so the booth's opening must leave the workshop's
    // root inactive.
    SendNotification(STONE_OPEN_SLICE);
    SendNotification(BOOTH_INIT);
    EXPECT_TRUE(booth->IsActive());
    EXPECT_FALSE(workshop->IsActive());
}

} // namespace
} // namespace Quorvane

#include "drive/targets.h"
#include "foundation/cameras/rt_camera.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class GardenEntry : public GameTest {
protected:
    Vec3 ThiefPlace() { return Target("VisitorEnv/Thief").Position(); }

    static Camera& GardenCamera() { return RTCamera::CameraOf(RTCameraType::VillaLib); }

    void EnterGarden() {
        Play(
            "boot\nput CurrentExhibition.Level 9\nhall\ntap ExhibitionWnd/m_VillaLibBtn\nuntil VillaLibWnd\n"
            "until-gone TransitionPanel");
    }
};

TEST_F(GardenEntry, TheThiefStandsStillWhileThePlayerIsInTheGardenAndWalksOnAfterwards) {
    Play("boot\nfurnish 2 1\nput CurrentExhibition.Level 9\nhall\nlook 0 -13\nthief 0 -17\nwait 0.5");
    Play("tap ExhibitionWnd/m_VillaLibBtn\nuntil VillaLibWnd\nuntil-gone TransitionPanel");
    const Vec3 inGarden = ThiefPlace();
    Play("wait 2");
    EXPECT_EQ(ThiefPlace(), inGarden);

    Play("tap VillaLibWnd/m_CloseBtn\nuntil ExhibitionWnd\nuntil-gone TransitionPanel");
    const Vec3 back = ThiefPlace();
    Play("wait 1");
    EXPECT_NE(ThiefPlace(), back);
}

TEST_F(GardenEntry, AFingerMovesTheViewAboutTheGardenButNotBeyondIt) {
    EnterGarden();
    const Vec3 start = GardenCamera().GetNode().Position();
    Play("drag 540 700 540 1500 0.3\nwait 1");
    const Vec3 dragged = GardenCamera().GetNode().Position();
    EXPECT_GT(glm::distance(start, dragged), 1);
    EXPECT_NEAR(dragged.y, start.y, 1e-3) << "the view keeps its height over the ground";

    Play("repeat 8 drag 540 700 540 2000 0.2\nwait 1");
    const Vec3 atTheEdge = GardenCamera().GetNode().Position();
    Play("drag 540 700 540 2000 0.2\nwait 1");
    EXPECT_NEAR(glm::distance(GardenCamera().GetNode().Position(), atTheEdge), 0, 0.01);

    Play("repeat 6 pinch 0.5\nwait 1");
    EXPECT_NEAR(GardenCamera().orthographicSize, 12, 0.01) << "the view goes no further off";
    Play("repeat 6 pinch 2\nwait 1");
    EXPECT_NEAR(GardenCamera().orthographicSize, 7, 0.01) << "nor comes any closer";
}

} // namespace
} // namespace Quorvane

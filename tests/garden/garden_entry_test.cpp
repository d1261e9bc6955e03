/*
 * Drives the running game by script from the hall into the garden and back, and checks what the
 * passage does to the hall's thief, the garden's camera and the pay for an absence. The scripts
 * wait for the target window and then for the transition panel to go, and only then are places
 * read or fingers moved.
 */
#include <fmt/core.h>

#include "drive/targets.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/util/util.h"
#include "garden/pond/windows/offline_essence_window.h"
#include "hall/records/exhibition.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class GardenEntry : public GameTest {
protected:
    Vec3 ThiefPlace() { return Target("VisitorEnv/Thief").Position(); }

    static Camera& GardenCamera() { return RTCamera::CameraOf(RTCameraType::VillaLib); }

    // The level is put before the hall opens. Waiting for the panel to go keeps later gestures
    // from starting during the transition.
    void EnterGarden() {
        Play(
            "boot\nput CurrentExhibition.Level 9\nhall\ntap ExhibitionWnd/m_VillaLibBtn\nuntil VillaLibWnd\n"
            "until-gone TransitionPanel");
    }
};

TEST_F(GardenEntry, TheThiefStandsStillWhileThePlayerIsInTheGardenAndWalksOnAfterwards) {
    Play("boot\nfurnish 2 1\nput CurrentExhibition.Level 9\nhall\nlook 0 -13\nthief 0 -17\nwait 0.5");
    Play("tap ExhibitionWnd/m_VillaLibBtn\nuntil VillaLibWnd\nuntil-gone TransitionPanel");
    // Taken once the transition is over, since the thief may still walk until then.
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

    // Eight long drags are meant to reach the edge, so the ninth must move the view by no more
    // than 0.01.
    Play("repeat 8 drag 540 700 540 2000 0.2\nwait 1");
    const Vec3 atTheEdge = GardenCamera().GetNode().Position();
    Play("drag 540 700 540 2000 0.2\nwait 1");
    EXPECT_NEAR(glm::distance(GardenCamera().GetNode().Position(), atTheEdge), 0, 0.01);

    // The whole range from 7 to 12 is less than a doubling, so six pinches in a row run well into
    // the limit.
    Play("repeat 6 pinch 0.5\nwait 1");
    EXPECT_NEAR(GardenCamera().orthographicSize, 12, 0.01) << "the view goes no further off";
    Play("repeat 6 pinch 2\nwait 1");
    EXPECT_NEAR(GardenCamera().orthographicSize, 7, 0.01) << "nor comes any closer";
}

// The hall pays for an absence and forgets its moment before the garden can be entered, so in play the garden's own
// offer never comes. Given a moment that the hall has left, the first entry offers the essence and the next does not.
TEST_F(GardenEntry, AnAbsenceLeftUnpaidIsOfferedAsEssenceAtTheFirstEntryAlone) {
    constexpr int kMinutesAway = 10;
    Play("boot\nfurnish 2 1\nput CurrentExhibition.Level 9\nhall");
    // Set after the hall has opened, or the hall would pay for the absence itself. Ten minutes put
    // the moment 600 seconds back.
    UserManager::Instance().LastOfflineTime = Util::NowUnixTime() - kMinutesAway * 60;
    const int offered = OfflineEssenceOf(kMinutesAway);
    ASSERT_GT(offered, 0);
    const int essence = Hall().Villa.Essence;

    Play("tap ExhibitionWnd/m_VillaLibBtn\nuntil VillaOfflineIncomeWnd\nuntil-gone TransitionPanel");
    Play(fmt::format("expect-text VillaOfflineIncomeWnd/m_IncomeText \"x {}\"", offered));
    // The second text shows the doubled offer, but the plain claim below adds the single amount.
    Play(fmt::format("expect-text VillaOfflineIncomeWnd/m_IncomeText2 \"x {}\"", 2 * offered));
    Play("tap VillaOfflineIncomeWnd/m_ClaimBtn\nexpect-hidden VillaOfflineIncomeWnd");
    EXPECT_EQ(Hall().Villa.Essence, essence + offered);

    Play("tap VillaLibWnd/m_CloseBtn\nuntil ExhibitionWnd\nuntil-gone TransitionPanel");
    Play(
        "tap ExhibitionWnd/m_VillaLibBtn\nuntil VillaLibWnd\nuntil-gone TransitionPanel\nexpect-hidden "
        "VillaOfflineIncomeWnd");
}

} // namespace
} // namespace Quorvane

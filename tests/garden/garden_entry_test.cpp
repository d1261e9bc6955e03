#include "drive/targets.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class GardenEntry : public GameTest {
protected:
    Vec3 ThiefPlace() { return Target("VisitorEnv/Thief").Position(); }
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

} // namespace
} // namespace Quorvane

#include <fmt/core.h>

#include "support/game_test.h"

namespace Quorvane {
namespace {

class GuidedOpening : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(GuidedOpening, LeadsFromAnEmptyFolderThroughTheFirstCoin) {
    driver.Options().seed = GetParam();
    Play(R"(
        hall guided
        include guide/first_stone.steps
        include guide/second_stone.steps
        expect CurrentExhibition.RoomList.1.TableList.0.Level 1
        follow-guide 21
        expect CurrentExhibition.Exp 0
        follow-guide 22
        follow-guide
        expect CurrentExhibition.Exp > 0

        restart
        hall guided
        wait 5
        expect-hidden BeginnerGuideWnd
        until-tappable Room_1/Table_1/Table
    )");
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuidedOpening, testing::Range(1, 7));

TEST_F(GameTest, TheFirstLessonStartsOverWhereverItWasLeft) {
    constexpr int kPullStyle = 14;
    constexpr int kLastStep = 18;
    // Each restart may cost a ticket.
    Play("boot\n put CurrentExhibition.Gold 5000");
    for (int step = 1; step <= kLastStep; ++step) {
        SCOPED_TRACE(step);
        Play("hall guided\n follow-guide 1");
        if (step > kPullStyle)
            Play("follow-guide 14\n follow-guide\n tap CarveWnd/m_CarveBtn");
        Play(fmt::format("follow-guide {}\n restart", step));
    }
    Play(R"(
        hall guided
        include guide/first_stone.steps
        include guide/second_stone.steps
    )");
}

} // namespace
} // namespace Quorvane

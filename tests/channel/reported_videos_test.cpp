/*
 * Plays rewarded videos through several windows of a running game and checks which listeners count
 * them. Each row of the table opens one video by script, lets it run to its end, then reads the
 * report log for the quests and for the VIP book. A last script closes a video by its button
 * instead.
 */
#include "support/game_test.h"
#include "support/report_log.h"

namespace Quorvane {
namespace {

using testing::Contains;
using testing::Not;

/// A furnished hall with a broken table, whose videos are heard by the quests and the VIP book.
class ReportedVideos : public GameTest {
protected:
    ReportedVideos() {
        Play(R"(boot
                furnish 3 1
                put CurrentExhibition.RoomList.1.TableList.1.Status 1
                hall)");
        // Made only once the set-up script has reached the hall, which is why the member is
        // optional.
        heard.emplace();
    }

    std::optional<ReportLog> heard;
};

TEST_F(ReportedVideos, AWatchedVideoCountsForTheQuestsAndOutsideTheGardenForTheVip) {
    const struct {
        const char* video;
        const char* script;
        bool countsForVip;
    } videos[] = {
        {"the tour bus, paid when the video closes", "tap ExhibitionWnd/m_TourBusBtn\ntap TourBusAdvWnd/m_AdvBtn",
         true},
        {"the gold buff, paid at the reward", "open GoldX2AdvWnd\ntap GoldX2AdvWnd/m_AdvBtn", true},
        {"a repair", "look 0 -6\nwait 0.1\ntap Room_2/Table_2/RepairBtn\ntap RepairTableWnd/m_AdvBtn", true},
        {"the garden's fish food", "open VillaFishTaskWnd\ntap VillaFishTaskWnd/m_AdAddFishFoodBtn", false},
    };
    for (const auto& [video, script, countsForVip] : videos) {
        heard->Forget();
        // The script first waits for the video to appear: waiting at once for it to be gone could
        // succeed before it had opened. The last half second leaves room for the reports that
        // follow the closing.
        Play(std::string(script) + "\nuntil PlaceholderVideoWnd\nuntil-gone PlaceholderVideoWnd\nwait 0.5");
        EXPECT_THAT(heard->Quests(), Contains("Advertising +1")) << video;
        if (countsForVip)
            EXPECT_THAT(heard->Vip(), Contains("Advertisement +1")) << video;
        else
            EXPECT_THAT(heard->Vip(), Not(Contains("Advertisement +1"))) << video;
    }

    // A video closed before its reward counts for nothing.
    Play(R"(close VillaFishTaskWnd
            open GoldX2AdvWnd
            tap GoldX2AdvWnd/m_AdvBtn
            until-tappable PlaceholderVideoWnd/m_CloseBtn
            tap PlaceholderVideoWnd/m_CloseBtn
            until-gone PlaceholderVideoWnd
            wait 0.5)");
    EXPECT_THAT(heard->Quests(), Not(Contains("Advertising +1")));
    EXPECT_THAT(heard->Vip(), Not(Contains("Advertisement +1")));
}

} // namespace
} // namespace Quorvane

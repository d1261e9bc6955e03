/*
 * Plays short scripts in a running hall and checks which reports reach the quests and the VIP
 * book. A log attached after the hall is up collects both kinds of report; it is cleared before
 * each deed, the script runs, and the expected entries must be among those heard. The deeds share
 * one hall and run in order, so each script starts where the one before it stopped.
 */
#include "support/game_test.h"
#include "support/report_log.h"

namespace Quorvane {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::StartsWith;

/// A hall with a stone shop, whose deeds out of the hall's own records are heard by the quests and the VIP book.
class ReportedDeeds : public GameTest {
protected:
    ReportedDeeds() {
        // The gold and the shop are put into the save between boot and hall, so the hall is built
        // with them. The gold pays for the upgrade among the deeds.
        Play(R"(boot
                put CurrentExhibition.Gold 5000
                put CurrentExhibition.DigShop "{'Id':900,'Level':1,'DigTimes':3,'WorkerList':[1],'CasherList':[1]}"
                hall)");
        heard.emplace();
    }

    // Optional so that it can be created after the boot script instead of before the constructor's
    // body.
    std::optional<ReportLog> heard;
};

TEST_F(ReportedDeeds, PlayTellsTheQuestsAndTheVipBookWhatThePlayerDid) {
    // An empty list demands nothing, and further reports do not fail a deed. The upgrade is
    // matched by its beginning because the number after it is not fixed here.
    const struct {
        const char* deed;
        const char* script;
        std::vector<std::string> quests;
        std::vector<testing::Matcher<std::string>> vip;
    } deeds[] = {
        {"a minute of play", "wait 61", {"OnlineTime +1"}, {}},
        {"a paid upgrade",
         R"(tap ExhibitionWnd/m_LevelUpBtn
            tap m_Tabs/Toggle1
            tap VisitorItem/LevelUpBtn
            close ExhibitLevelUpWnd)",
         {},
         {StartsWith("LevelUpTimes =")}},
        {"a game of digging",
         R"(look 12 -12
            tap Shop/TapArea
            tap DigShopWnd/m_EnterDigBtn
            dig-chips
            until DigChipResultWnd
            double-tap DigChipResultWnd/m_ConformBtn
            until ExhibitionWnd
            wait 4)",
         {"Digging_Jade +1"},
         {"DigChip +1"}},
        {"a stone that the torch finds promising, sold to the rich buyer",
         R"(enter-booth 16 paired
            tap-stone maybe
            include stone/sweep_torch.steps
            until-tappable BoothPreviewWnd/m_SellAnimBtn
            tap BoothPreviewWnd/m_SellAnimBtn
            until-gone BoothPreviewWnd 5)",
         {"Identification2 +1", "Sell_Stone +1"},
         {}},
    };
    for (const auto& [deed, script, quests, vip] : deeds) {
        heard->Forget();
        Play(script);
        EXPECT_THAT(heard->Quests(), IsSupersetOf(quests)) << deed;
        EXPECT_THAT(heard->Vip(), IsSupersetOf(vip)) << deed;
    }
}

} // namespace
} // namespace Quorvane

/*
 * Plays scripted sessions through the beginner guide and checks which step may open, what outlasts
 * a restart and how single lessons end. The tests request steps from the one guide proxy and then
 * compare the step it reports, while the scripts move the game on between requests. Recording a
 * step as the last one done comes before a request, because that record decides which step may
 * follow.
 */
#include "foundation/tables/table_data.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/records/guide_progress.h"
#include "guide/records/guide_rows.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/host/preferences.h"
#include "stone/booth/booth_manager.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using enum GuideStep;

class GuideSteps : public GameTest {
protected:
    static int Shown() { return BeginnerGuideProxy::Instance().CurrentStep(); }

    // The answer is read from the step on show after the request, so a step that was already
    // showing would also count as opened. Ask for a step only while it is not the current one.
    static bool Opens(GuideStep step, ArgList args = {}) {
        BeginnerGuideProxy::Instance().CheckGuide(step, std::move(args));
        return Shown() == static_cast<int>(step);
    }

    static int GroupOf(int step) { return GetRow<PBeginnerGuide>(step).group; }
};

TEST_F(GuideSteps, OnlyTheNextStepOfTheGroupInProgressOpens) {
    Play("hall\n lesson 39\n lesson 19");
    BeginnerGuideProxy::SetNewGuid(42, GroupOf(42));
    EXPECT_FALSE(Opens(D_SHOP_UNLOCK)) << "done already";
    EXPECT_FALSE(Opens(D_SHOP_BACK_1)) << "too early";
    EXPECT_TRUE(Opens(D_DIG_START));
    EXPECT_FALSE(Opens(D_SHOP_BACK_1)) << "a step is showing";

    Play("follow-guide");
    // The same step is asked for three times. It is refused while the group of the shop steps is
    // unfinished, refused again with the argument 3 once that group is done, and opens with 2, so
    // both the progress and the argument must fit.
    EXPECT_FALSE(Opens(D_UnlockNewRoom, {2})) << "another group is half done";
    EXPECT_TRUE(Opens(D_SHOP_BACK_1));
    Play("follow-guide 45\n follow-guide");
    EXPECT_FALSE(Opens(D_UnlockNewRoom, {3})) << "not its case";
    EXPECT_TRUE(Opens(D_UnlockNewRoom, {2}));
}

TEST_F(GuideSteps, ARestartForgetsOnlyTheGroupsThatStoppedBeforeTheirSavePoint) {
    // Every case reads the two preference keys of its group, so no two cases may share a group.
    // The groups left at 60, 106 and 41 keep both keys through the restart, while those left at 21
    // and 77 lose both.
    const struct {
        int lastStep;
        bool isKept;
    } cases[] = {{21, false}, {60, true}, {106, true}, {41, true}, {77, false}};
    Play("hall");
    for (const auto& each : cases)
        BeginnerGuideProxy::SetNewGuid(each.lastStep, GroupOf(each.lastStep));
    Play("restart\n hall guided");
    for (const auto& [lastStep, isKept] : cases) {
        EXPECT_EQ(Service<Preferences>().HasKey(GuideFlagKey(GroupOf(lastStep))), isKept) << lastStep;
        EXPECT_EQ(Service<Preferences>().HasKey(GuideLastKey(GroupOf(lastStep))), isKept) << lastStep;
    }
}

TEST_F(GuideSteps, OneTapCompletesTheWordsAndTheNextClosesThemOnce) {
    Play("hall\n lesson 50");
    BeginnerGuideProxy::SetNewGuid(50, GroupOf(50));
    ASSERT_TRUE(Opens(D_WUNIU_TIP2));
    // The first tap only completes the text, which brings out the arrow. Of the five taps after
    // it, one closes the words and the rest must have no effect.
    Play(R"(
        expect-hidden BeginnerGuideWnd/m_Arrow
        tap BeginnerGuideWnd/m_BgImage
        expect-shown BeginnerGuideWnd/m_Arrow
        expect-text BeginnerGuideWnd/m_Talk *。
        repeat 5 tap BeginnerGuideWnd/m_BgImage
    )");
    // The step does not change at once: it is still 51 right after the taps and 52 a third of a
    // second later, one step further in spite of five taps.
    EXPECT_EQ(Shown(), 51);
    Play("wait 0.35");
    EXPECT_EQ(Shown(), 52);
}

TEST_F(GuideSteps, TheCoinLessonEndsAlsoWhenItsCoinIsTaken) {
    for (const char* moment : {"follow-guide 20", "follow-guide 21"}) {
        SCOPED_TRACE(moment);
        Play("restart\n hall\n lesson 20\n coins 1 1\n look 20 10");
        // Fetched inside the loop, after the restart, so that it belongs to the hall that is now
        // loaded.
        const Ref<ExhibitionTableCtrl> table = ExhibitionCtrl::Instance().TableList.front();
        ASSERT_TRUE(Opens(D_PickUpGold, {table}));
        Play(moment);
        // Emptying the holder takes the coin away without the lesson's own tap. The guide must
        // still reach step 22 and, after it, leave the table free to be tapped.
        table->awardGoldTrans->DestroyChildren();
        Play("follow-guide 22\n follow-guide\n until-tappable Room_1/Table_1/Table");
    }
}

TEST_F(GuideSteps, AShopThatOpensWhileThePlayerIsAtABoothIsShownAfterwards) {
    // The wipe into the booth still shows the hall behind it; a lesson begun there would go on at the booth.
    for (const char* moment : {"until-tappable BoothAreaWnd/m_btnHome\n until-gone TransitionPanel", "wait 0.5"}) {
        // The first moment is after the arrival at the booth, the second half a second into the
        // journey. The step must be refused at both and come up as 39 once the player has quit the
        // booth.
        SCOPED_TRACE(moment);
        Play(R"(
            restart
            boot
            furnish 1 1
            hall
            lesson 39
            until-tappable Room_1/Table_1/Table
            tap Room_1/Table_1/Table
            tap ExhibitTableOptionsWnd/m_Basic/Buy
        )");
        Play(moment);
        EXPECT_FALSE(Opens(D_SHOP_UNLOCK));
        Play(R"(
            until-tappable BoothAreaWnd/m_btnHome
            until-gone TransitionPanel
            expect-hidden BeginnerGuideWnd
            tap BoothAreaWnd/m_btnHome
            tap PopWindowWnd/m_BoothQuitBtn
            follow-guide 39
        )");
    }
}

TEST_F(GuideSteps, TheSawsFirstRefillNeedsNoVideo) {
    Play("hall\n lesson 70\n enter-booth 3");
    // With no power left, the tap on the stone leads to the refill offer. Its button must say that
    // this one is free, and the double tap on the guide's ring must not bring up a video.
    BoothManager::Instance().uTorch.fTorchPower = 0;
    Play(R"(
        tap-stone plain
        follow-guide 72
        expect-text PopSliceAddLifeWnd/m_btnAD 本次免费
        double-tap BeginnerGuideWnd/m_Cycle
        expect-hidden PlaceholderVideoWnd
        include stone/saw_window.steps
        expect-text SliceGapWnd/m_txtSurplusNum 80/100
    )");
}

TEST_F(GuideSteps, TheFirstCrackIsExplained) {
    Play("hall\n lesson 35\n enter-booth 14");
    // After so many clean cuts the next one cracks.
    BoothManager::Instance().iProtectHaveCrack = 100;
    Play(R"(
        tap-stone jade
        wait 3
        tap m_btnBuy
        until WorkshopWnd
        include workshop/cut_stone.steps
        follow-guide 35
        follow-guide
        until-tappable SliceResultWnd/m_CarveBtn
    )");
}

} // namespace
} // namespace Quorvane

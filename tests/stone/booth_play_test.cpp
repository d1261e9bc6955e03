/*
 * Plays the booth in the running game, from entering it and tapping a stone through the saw or the
 * torch to buying, selling or leaving. Scripts drive the windows as a player would, while the
 * tests reach into BoothManager and the controllers to set power, prices and cores or to read what
 * no window shows. BoothManager outlives a visit, so a test that breaks one off sends BOOTH_CLOSE
 * before it enters the next. EveryBooth then takes the whole road from booth to exhibit, and the
 * last test checks the rich buyer's price alone.
 */
#include <optional>
#include <set>

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "drive/targets.h"
#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "garden/villa_lib_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/gap_saw/gap_electric_saw_ctrl.h"
#include "stone/torch/torch_ctrl.h"
#include "stone/windows/rich_buyer.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

/// The booth in the real game, for what a journey cannot arrange or see.
class BoothPlay : public GameTest {
protected:
    void SetUp() override { Play("hall"); }

    static BoothManager& Booth() { return BoothManager::Instance(); }
    static Ref<StoneItemCtrl> FirstStone() { return Booth().stoneCtrlDict.begin()->second; }
    void SawWindow() { Play("include stone/saw_window.steps"); }
};

TEST_F(BoothPlay, EveryStoneTakesBothWindows) {
    std::set<int> untried;
    for (const PStone& stone : Rows<PStone>())
        untried.insert(stone.id);

    // Which stones a booth deals is left to the game, so visits go on until the untried shapes run
    // out. The bound of 100 keeps a shape that fails to turn up from looping forever.
    for (int visit = 0; !untried.empty() && visit < 100; ++visit) {
        // These three have all the shapes between them.
        Play(fmt::format("enter-booth {}", std::array{1, 4, 7}[visit % 3]));
        // Iterates over a copy, because cutting a stone changes its controller in the dictionary
        // during the loop.
        for (const auto& [slot, stone] : std::map(Booth().stoneCtrlDict)) {
            // A stone with the core is passed over before the erase, so its shape stays untried
            // and waits for a visit where it comes up plain. The erase returns 0 for a shape
            // already done, which skips it too.
            if (stone->uStone->IsHaveCore || !untried.erase(stone->uStone->StoneId))
                continue;
            SCOPED_TRACE(stone->uStone->StoneId);
            stone->MoveStoneToPreviewAndOpenWnd();
            SawWindow();
            const Ref<StoneItemCtrl> cutOnce = Booth().CurrentStoneCtrl();
            Play("tap SliceGapWnd/m_btnView");
            SawWindow();
            // A cut that meets the stone replaces its controller, and a Ref to a replaced
            // controller reads as false. One that still reads true means that its window left the
            // stone whole.
            EXPECT_FALSE(stone || cutOnce) << "a plane has missed";
            EXPECT_EQ(Booth().CurrentUStone()->iOpenWindowCount, 2);
            Play("tap SliceGapWnd/m_btnBack\nuntil BoothAreaWnd");
        }
        SendNotification(BOOTH_CLOSE);
    }
    EXPECT_THAT(untried, testing::IsEmpty());
}

TEST_F(BoothPlay, TheCoreMovesToTheChosenStoneAndLeavesWithTheBooth) {
    Play("enter-booth 10");
    const auto stones = std::map(Booth().stoneCtrlDict);
    const auto holder =
        std::ranges::find_if(stones, [](const auto& entry) { return entry.second->uStone->IsHaveCore; });
    const auto chosen =
        std::ranges::find_if(stones, [](const auto& entry) { return !entry.second->uStone->IsHaveCore; });
    ASSERT_TRUE(holder != stones.end() && chosen != stones.end());
    const int core = holder->second->uStone->CoreId;

    // The 2 ends up as iHaveCoreJMJIndex on the chosen stone and is later matched against its
    // count of opened windows. The former holder goes back to 0 and to the core id that the plain
    // stones share.
    Booth().SetHaveCore(*chosen->second->uStone, 2);
    std::set<int> plainCores;
    for (const auto& [slot, stone] : stones) {
        const UStone& record = *stone->uStone;
        EXPECT_EQ(record.IsHaveCore, slot == chosen->first);
        EXPECT_EQ(record.iHaveCoreJMJIndex, record.IsHaveCore ? 2 : 0);
        if (record.IsHaveCore)
            EXPECT_EQ(record.CoreId, core);
        else
            plainCores.insert(record.CoreId);
    }
    EXPECT_EQ(plainCores.size(), 1);
    EXPECT_FALSE(plainCores.contains(core));

    Booth().iCurrentSlot = chosen->first;
    chosen->second->uStone->iOpenWindowCount = 2;
    EXPECT_TRUE(Booth().IsHaveCoreJMJIndex());
    // Closing forgets the stones, so the lookups come back empty although iCurrentSlot was set
    // above. The protect count must survive, because the promise of a pair after a visit without
    // one reaches from one visit to the next.
    Booth().iMayStoneCoreProtectCount = 1;
    SendNotification(BOOTH_CLOSE);
    EXPECT_FALSE(Booth().CurrentStoneCtrl());
    EXPECT_FALSE(Booth().CurrentUStone());
    EXPECT_FALSE(Booth().IsHaveCoreJMJIndex());
    EXPECT_EQ(Booth().iMayStoneCoreProtectCount, 1);
}

TEST_F(BoothPlay, TheMasterHelpsOnlyFromBooth25AndBelowTheDiamondLevel) {
    // Booth 201 lies past 25 and still has no master, so the booth's number alone does not decide
    // the offer.
    for (const auto& [booth, offers] : {std::pair{22, false}, {25, true}, {201, false}}) {
        SCOPED_TRACE(booth);
        Play(fmt::format("enter-booth {}\n{} BoothAreaWnd/m_AnimShiFu", booth,
                         offers ? "expect-shown" : "expect-hidden"));
        SendNotification(BOOTH_CLOSE);
    }
}

TEST_F(BoothPlay, ARefillBringsTheSawThatLackOfPowerKeptAway) {
    // Before the first window, and after it, whose result stays on show while the saw comes.
    for (const auto& [power, cut, shown, after] :
         {std::tuple{19.9f, 0, "m_txtNO", "120/100"}, {20.0f, 1, "m_Fail", "100/100"}}) {
        SCOPED_TRACE(cut);
        Play("enter-booth 1");
        // Entering fills the pool, so the power is set afterwards. A window takes 20: 19.9 falls
        // short of the first, and 20.0 pays for one and leaves 0. The refill adds 100 to what is
        // left, even past the maximum, so the label reads 120/100 (119.9 rounded) in one case and
        // 100/100 in the other.
        Booth().uTorch.fTorchPower = power;
        Play("tap-stone plain");
        SawWindow();
        Play(fmt::format(R"(expect-shown SliceGapWnd/{0}
                            expect-shown SliceGapWnd/m_hint{1}/no
                            tap SliceGapWnd/m_btnLife
                            double-tap PopSliceAddLifeWnd/m_btnAD
                            include stone/watch_video.steps
                            expect-text SliceGapWnd/m_txtSurplusNum {2}
                            expect-hidden SliceGapWnd/m_btnView)",
                         shown, cut + 1, after));
        if (cut)
            Play("expect-shown SliceGapWnd/m_Fail");
        SawWindow();
        Play(fmt::format("expect-shown SliceGapWnd/m_hint{}/red", cut + 1));
        SendNotification(BOOTH_CLOSE);
    }
}

// The guided booth keeps back and buy hidden until its stone is opened, but a player whose power runs out on the
// way is not left with a video as the only way on.
TEST_F(BoothPlay, TheGuidedBoothLetsGoOfAPlayerWithoutPower) {
    // Power for one window, spent on the first; and none at all from the start.
    for (const float power : {20.0f, 19.9f}) {
        SCOPED_TRACE(power);
        Play("enter-booth 10");
        Booth().uTorch.fTorchPower = power;
        Play("tap-stone plain");
        SawWindow();
        Play(
            "expect-shown SliceGapWnd/m_btnLife\nexpect-shown SliceGapWnd/m_btnBuy\ntap SliceGapWnd/m_btnBack\n"
            "until BoothAreaWnd");
        SendNotification(BOOTH_CLOSE);
    }
}

// A carrier at rest is a disabled one. Both ways out are tried, back and buy, and between them the
// carrier is seen enabled after two seconds, so the later check cannot pass merely because the saw
// never came.
TEST_F(BoothPlay, LeavingAWaitingSawPutsItToRest) {
    const JmjItemCtrl& carrier = *Booth().pBoothCtrl->pGapElectricSawCtrl->goJMJ;

    // Back, before the saw has measured the stone.
    Play("enter-booth 1\ntap-stone plain\nuntil SliceGapWnd\ntap SliceGapWnd/m_btnBack\nwait 0.4");
    EXPECT_FALSE(carrier.IsEnabled());

    Play("until BoothAreaWnd\ntap-stone plain\nwait 2");
    EXPECT_TRUE(carrier.IsEnabled());
    Play("tap SliceGapWnd/m_btnBuy");
    EXPECT_FALSE(carrier.IsEnabled());
}

// The carrier follows the finger's way, however many frames that way took.
TEST_F(BoothPlay, TheGapSawRisesAsFarForTheSameDragAtAnyFrameRate) {
    std::optional<float> quickRise;
    for (const int fps : {60, 10}) {
        SCOPED_TRACE(fps);
        Play("enter-booth 1\ntap-stone plain\nwait 2");
        const Node& carrier = Booth().pBoothCtrl->pGapElectricSawCtrl->goJMJ->GetNode();
        const float before = carrier.Position().y;
        // A drag of half a second takes 30 frames at 60 a second and 5 at 10. The frame length is
        // changed for the drag alone, so the way into the booth runs the same in both passes.
        driver.SetFrameLength(1.0 / fps);
        Play("drag 540 600 540 660 0.5");
        driver.SetFrameLength(1.0 / Const::NORMAL_FRAMERATE);
        const float rise = carrier.Position().y - before;
        quickRise = quickRise.value_or(rise);
        EXPECT_GT(rise, 0);
        EXPECT_NEAR(rise, *quickRise, 0.2f * *quickRise);
        SendNotification(BOOTH_CLOSE);
    }
}

TEST_F(BoothPlay, OnceTheCurtainIsDownTheCameraSeesItAndNothingBehind) {
    Play("enter-booth 1");
    const BoothCtrl& booth = *Booth().pBoothCtrl;
    const Camera& camera = *booth.areaCamera;
    const float open = camera.farClip;
    const float curtain = booth.goBackBgPlane->LocalPosition().z;
    const float stall = booth.goBgPlane->GetNode().LocalPosition().z;

    Play("tap-stone plain\nuntil SliceGapWnd\nwait 1");
    // A camera draws nothing beyond its far clip plane, so a distance between the curtain and the
    // stall keeps the curtain in view and hides what is behind. Leaving has to restore the exact
    // old distance.
    EXPECT_GT(camera.farClip, curtain);
    EXPECT_LT(camera.farClip, stall);
    Play("tap SliceGapWnd/m_btnBack\nuntil BoothAreaWnd");
    EXPECT_EQ(camera.farClip, open);
}

TEST_F(BoothPlay, APlaneThatMissesLeavesTheStoneInHand) {
    Play("enter-booth 1\ntap-stone plain\nwait 2");
    const Ref<StoneItemCtrl> stone = Booth().CurrentStoneCtrl();
    // Moves the point of the first cut, so that the plane passes beside the stone. Such a cut must
    // not replace the controller, as a good one does, and the stone must still be for sale.
    stone->GetNode().Find("GapPoint0")->SetLocalPosition(kRight);
    SawWindow();
    EXPECT_EQ(Booth().CurrentStoneCtrl(), stone);
    Play("include stone/buy_stone.steps");
}

TEST_F(BoothPlay, AGuidedSearchSucceedsAfterThreeSeconds) {
    Play("enter-booth 16\ntap-stone plain\nuntil BoothPreviewWnd");
    // The stone in hand is plain, so the win comes from the guide and not from a find. The two
    // waits bracket the limit: still hidden at 2.9 seconds, shown by 3.1.
    SendNotification(GUIDE_TORCH_CHECK_START);
    Play("wait 2.9\nexpect-hidden BoothPreviewWnd/m_Win\nwait 0.2\nexpect-shown BoothPreviewWnd/m_Win");
}

TEST_F(BoothPlay, TheSawsLateWordOnATorchVisitSparesTheNextStone) {
    Play(R"(enter-booth 16
            tap-stone plain
            until BoothPreviewWnd
            tap BoothPreviewWnd/m_btnBack
            until BoothAreaWnd
            tap-stone jade)");
    const Ref<StoneItemCtrl> picked = Booth().CurrentStoneCtrl();
    // The first visit was left early, and the saw's word on it may still arrive during this half
    // second. If that dropped the jade stone, the tap on the plain one would be taken as a new
    // choice.
    Play("wait 0.5\ntap-stone plain\nuntil BoothPreviewWnd\nwait 1");
    EXPECT_EQ(Booth().CurrentStoneCtrl(), picked);
    EXPECT_EQ(picked->uStone->currentStage, StoneStage::Preview);
}

TEST_F(BoothPlay, EachEntryFillsBothPoolsAndTheBirdEnlargesOnlyTheSaws) {
    VillaLibProxy::Instance().AddBirdAttri(PVillaRuiniao::kGapSawPower, 5);
    Play("enter-booth 16");
    Booth().uTorch.fTorchPower = 3;
    Booth().uTorch.realTorchPower = 500;
    SendNotification(BOOTH_CLOSE);

    Play("enter-booth 1");
    // The bird's 5 goes to both the saw's power and its maximum; the torch is expected at the bare
    // value of its level.
    const int saw = GetRow<PTorchPowerLevel>(Hall().TorchLevel).provide_torch_power + 5;
    const auto torch = static_cast<float>(GetRow<PRealTorchPowerLevel>(Hall().RealTorchLevel).provide_torch_power);
    const UTorch& pools = Booth().uTorch;
    EXPECT_EQ(std::tuple(pools.fTorchPower, pools.iMaxTorchPower), std::tuple(static_cast<float>(saw), saw));
    EXPECT_EQ(std::tuple(pools.realTorchPower, pools.realMaxTorchPower), std::tuple(torch, torch));
}

TEST_F(BoothPlay, TheTorchLightsTheStoneOnlyOnceUpAndThenInTheColourOfItsJade) {
    Play("enter-booth 16");
    const TorchCtrl& torch = *Booth().pBoothCtrl->torchCtrl;
    const Color left = kRed; // as the last stone's jade may have left it
    torch.lightOfStone->color = left;
    Play("tap-stone jade");
    // Steps frame by frame, so a light that changes even one frame before the torch can be dragged
    // fails the test.
    while (!torch.dragTourchEnable) {
        ASSERT_EQ(torch.lightOfStone->color, left);
        driver.Frames(1);
    }
    EXPECT_EQ(torch.lightOfStone->color, torch.identifyColor);

    // Ends the search as a find, at which the light goes from the search colour to the one in the
    // stone's core row.
    Booth().pBoothCtrl->torchCtrl->SetIdentifyCore();
    const UStone& stone = *Booth().CurrentUStone();
    EXPECT_EQ(stone.iIdentifiedTorchPosIndex, 1);
    EXPECT_EQ(torch.lightOfStone->color, TryParseColor(GetRow<PStoneCore>(stone.CoreId).colorvalue));
}

TEST_F(BoothPlay, TheTorchStaysDownForAResolvedStoneAndForWantOfTheSawsPower) {
    const TorchCtrl& torch = *Booth().pBoothCtrl->torchCtrl;
    Play(R"(enter-booth 16
            tap-stone plain
            include stone/sweep_torch.steps
            expect-shown BoothPreviewWnd/m_Fail
            tap BoothPreviewWnd/m_btnBack
            until BoothAreaWnd)");
    // The two cases differ in sound: a stone already resolved must not play the cue, while a lack
    // of saw power does. Clearing here drops what the first visit played.
    driver.sounds.clear();
    Play(
        "tap-stone plain\nuntil BoothPreviewWnd\nexpect-shown BoothPreviewWnd/m_Fail\nexpect-shown "
        "BoothPreviewWnd/m_hint1/red");
    EXPECT_FALSE(torch.dragTourchEnable);
    EXPECT_THAT(driver.sounds, testing::Not(testing::Contains("Play_TiaoShiTouQiaoZhong")));

    Play("tap BoothPreviewWnd/m_btnBack\nuntil BoothAreaWnd");
    // The pool drained here is the saw's, not the torch's own realTorchPower. At 0.1 below the
    // booth's cost the torch must stay down, whatever its own pool holds.
    Booth().uTorch.fTorchPower = static_cast<float>(ParseInt(Booth().pBooth->consume_power_weight)) - 0.1f;
    Play("tap-stone jade\nuntil BoothPreviewWnd\nwait 1\nexpect-hidden BoothPreviewWnd/m_Win");
    EXPECT_FALSE(torch.dragTourchEnable);
    EXPECT_THAT(driver.sounds, testing::Contains("Play_TiaoShiTouQiaoZhong"));
}

TEST_F(BoothPlay, ATorchRefillOfferedStaysWhenTheSearchEnds) {
    Play("enter-booth 16\ntap-stone plain\nuntil BoothPreviewWnd");
    Booth().uTorch.realTorchPower = 0;
    Play("wait 0.1\nexpect-shown BoothPreviewWnd/m_btnLife");
    Booth().pBoothCtrl->torchCtrl->SetIdentifyCore();
    Play("wait 0.1\nexpect-hidden BoothPreviewWnd/m_txtNO\nexpect-shown BoothPreviewWnd/m_btnLife");
}

TEST_F(BoothPlay, OnlyASaleStopsTheCrowdThatTheBuyerDraws) {
    using testing::Contains;
    using testing::Not;
    Play("enter-booth 2 paired\ntap-stone maybe");
    SawWindow();
    Play("tap SliceGapWnd/m_btnView");
    SawWindow();
    Play("until SliceGapWnd/m_SellAnim");
    // Sounds count from here, after the buyer has appeared. Turning the offer down stops the
    // countdown but must leave the crowd playing.
    driver.sounds.clear();
    Play("tap SliceGapWnd/m_SellClose\nexpect-hidden SliceGapWnd/m_SellAnim\nexpect-shown SliceGapWnd/m_btnBuy");
    EXPECT_THAT(driver.sounds, Contains("Stop_DaoJiShi"));
    EXPECT_THAT(driver.sounds, Not(Contains("Stop_WeiGuanQunZhong")));
    Play("tap SliceGapWnd/m_btnBack\nuntil BoothAreaWnd");
    SendNotification(BOOTH_CLOSE);

    // Left to run out, the countdown needs no stopping.
    Play("enter-booth 16 paired\ntap-stone maybe\ninclude stone/sweep_torch.steps\nuntil BoothPreviewWnd/m_SellAnim");
    driver.sounds.clear();
    Play("until-gone BoothPreviewWnd/m_SellAnim 6\nexpect-shown BoothPreviewWnd/m_btnBuy");
    EXPECT_THAT(driver.sounds, Contains("Play_TuHaoTuiChang"));
    EXPECT_THAT(driver.sounds, Not(Contains("Stop_DaoJiShi")));
    EXPECT_THAT(driver.sounds, Not(Contains("Stop_WeiGuanQunZhong")));
}

TEST_F(BoothPlay, APricedStoneIsHalvedTwiceAndPaidForOnce) {
    Play("enter-booth 28");
    const Ref<StoneItemCtrl> stone = FirstStone();
    // Halves are rounded up: 101 becomes 51, and 51 becomes 26. After two halvings the button no
    // longer opens its window.
    stone->uStone->iCoin = 101;
    stone->uStone->IsHaveCore = true;
    const std::string label = fmt::format("ChargeBoothAreaWnd/Coin{0}/m_CoinNum{0}", stone->uStone->iStoneSlot);
    for (const int price : {51, 26}) {
        Play("tap ChargeBoothAreaWnd/m_btnSub\ntap PopSubGoldWnd/m_GatherYesBtn\ninclude stone/watch_video.steps");
        Play(fmt::format("expect-shown {0}\nexpect-text {0} {1}", label, price));
    }
    // With 25 gold the price of 26 is refused and nothing is taken. With 60 the double tap must
    // pay once: 60 - 26 = 34, where paying twice would leave 8.
    Play(R"(tap ChargeBoothAreaWnd/m_btnSub
            expect-hidden PopSubGoldWnd
            expect-hidden ChargeBoothAreaWnd/Coin1
            put CurrentExhibition.Gold 25
            tap-stone jade
            tap ChargeBoothPreviewWnd/m_btnOk
            expect CurrentExhibition.Gold 25
            tap ChargeBoothPreviewWnd/m_btnHome
            expect-text ChargeBoothAreaWnd/m_txtCount *0次
            put CurrentExhibition.Gold 60
            tap-stone jade
            double-tap ChargeBoothPreviewWnd/m_btnOk
            until WorkshopWnd
            expect CurrentExhibition.Gold 34)");

    // A tap in the workshop does not pick the stone again, even where the booth's camera would hit it.
    stone->GetNode().SetPosition(Booth().pBoothCtrl->tsWNGatherSlot->Position());
    Play("tap 540 1080");
    EXPECT_FALSE(UIManager::Instance().CheckWndOpened(Wnd::ChargeBoothPreview));
}

TEST_F(BoothPlay, OnlyASidewaysDragTurnsTheStoneAtTheSaw) {
    Play("enter-booth 1\ntap-stone jade\ninclude stone/buy_stone.steps");
    const Node& stone = Booth().CurrentStoneCtrl()->GetNode();
    // This way covers 200 units vertically against 100 sideways, so it must not turn the stone at
    // all.
    Play("drag 540 1200 640 1000 0.3");
    EXPECT_FLOAT_EQ(stone.LocalEuler().y, 0);
    // The first 100 units only decide the drag.
    Play("drag 800 1000 400 1000 1");
    // 400 units less the first 100 leave 300, at a quarter of a degree each: 75.
    EXPECT_NEAR(stone.LocalEuler().y, 75, 3);
}

/// Every booth of the tables but the tiger's stages, which have no saw, played to a piece on its table. The booths
/// are shared among a few tests, and the stones are turned by a few angles in turn before the cut.
class EveryBooth : public GameTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 6;

protected:
    static constexpr std::array kTurns{0, 90, -45, 135, 20};
    static constexpr float kDegreesPerUnit = 0.25f;
    /// How far a finger goes before the stone turns.
    static constexpr int kUnturnedReach = 100;

    void SetUp() override { Play("boot\nfurnish 8 0\nput CurrentExhibition.Gold 1000000000\nhall"); }

    /// A five-bull table takes its piece only during its challenge, which has to wait for any other to run out.
    void StartTheChallengeOf(const PExhibitionTable& table) {
        UWuNiuRoom& room = Hall().WuNiuRoom;
        for (const auto& activity : room.ActivityList) {
            if (!OwnsTable(GetRow<PWuNiuRoomActivity>(activity->ProtoId), table.id) ||
                room.FightingActivity == activity->Id)
                continue;
            if (const auto running = room.GetCurrentFightingActivity()) {
                // With its end time at 0 the running challenge is over, and the frame that follows
                // lets the game notice before the next one starts.
                running->FightEndTime = 0;
                driver.Frames(1);
            }
            WuNiuLibProxy::Instance().FightActivity(activity);
            EXPECT_EQ(room.FightingActivity, activity->Id);
        }
    }

    static BoothManager& Booth() { return BoothManager::Instance(); }

    void TakeTheJadeStone(bool priced) {
        // The rich buyer is no part of this road.
        for (const auto& [slot, stone] : Booth().stoneCtrlDict) {
            if (stone->uStone->IsHaveCore)
                stone->uStone->IsMayStoneCore = false;
        }
        if (priced) {
            Play(R"(tap-stone jade
                    tap ChargeBoothPreviewWnd/m_btnOk
                    until WorkshopWnd)");
        } else if (!Booth().bIdentifyByJMJ) {
            Play(R"(tap-stone jade
                    until-tappable BoothPreviewWnd/m_btnBuy
                    tap BoothPreviewWnd/m_btnBuy
                    until WorkshopWnd)");
        } else {
            // With as many windows as the saw offers, which leave the smallest face.
            Play("tap-stone jade\ninclude stone/saw_window.steps");
            // Asked after the first window is done, since a second is not offered at each booth
            // and a tap on a hidden button would break the script.
            if (IsShown(FindTarget("SliceGapWnd/m_btnView")))
                Play("tap SliceGapWnd/m_btnView\ninclude stone/saw_window.steps");
            Play("include stone/buy_stone.steps");
        }
    }

    void Turn(int degrees) {
        // Adds the dead reach to the turn: 90 degrees need 100 + 360 = 460 units, from 900 to 440,
        // and 135 need 640, ending at 260. The start changes sides with the direction to leave
        // room for the whole way.
        const int reach = kUnturnedReach + static_cast<int>(static_cast<float>(std::abs(degrees)) / kDegreesPerUnit);
        const int from = degrees > 0 ? 900 : 180;
        if (degrees != 0)
            Play(fmt::format("drag {} 1000 {} 1000 1", from, degrees > 0 ? from - reach : from + reach));
        const float yaw = Booth().CurrentStoneCtrl()->GetNode().LocalEuler().y;
        // The remainder wraps the difference, so a yaw of 315 agrees with a turn of -45.
        EXPECT_NEAR(std::remainder(yaw - static_cast<float>(degrees), 360.0f), 0, 3) << yaw;
    }

    void PlayToAPiece(const PBooth& booth, const PExhibitionTable& table, int turn) {
        if (table.type == PExhibitionTable::kFiveBullHall)
            StartTheChallengeOf(table);
        Play(fmt::format("enter-booth {}", booth.id));
        const int jade = Booth().iJadeId;
        TakeTheJadeStone(table.HasPricedBooth());
        // A crack may leave no room for the exhibit; the carving tests see to cracks.
        Booth().CurrentUStone()->iCrackRate = 0;
        Turn(turn);
        // The tiger's poster greets the first return to the hall.
        Play("include workshop/make_exhibit.steps\nuntil ExhibitionWnd\ntap-if-shown TigerPosterWnd/m_CloseBtn");
        EXPECT_TRUE(Hall().GetTableByProtoId(table.id)->HasJade(jade)) << jade;
    }
};

TEST_P(EveryBooth, LeadsToAPieceOnItsTableAtAnyTurnOfTheStone) {
    int played = 0;
    for (const PBooth& booth : Rows<PBooth>()) {
        const PExhibitionTable& table = GetRow<PExhibitionTable>(booth.exhibition_table);
        // Tiger stages are dropped before the count goes up, so the shares number the same booths
        // and split them without gap or overlap: share 0 plays those counted 0, 6, 12 and so on.
        if (table.special == PExhibitionTable::kTigerStage || played++ % kShares != GetParam())
            continue;
        // The count has already gone up by one, so share 0 starts with 90, then -45, then 135. Six
        // shares against five angles move a share on by one angle with each booth it plays.
        const int turn = kTurns[played % kTurns.size()];
        SCOPED_TRACE(fmt::format("booth {}, turned by {}", booth.id, turn));
        // So that a jade of any grade takes the place of the last.
        Hall().GetTableByProtoId(table.id)->Level = 0;
        // Caught inside the loop, so the trace with booth and angle is still in place when the
        // failure is written. FAIL also returns, which leaves the share's later booths unplayed.
        try {
            PlayToAPiece(booth, table, turn);
        } catch (const DriveError& error) {
            FAIL() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, EveryBooth, testing::Range(0, EveryBooth::kShares));

TEST(RichBuyerOffer, IsFourFifthsOfTheTicketToTheNearestCoin) {
    // Rounded to the nearest, not cut off: 1003 gives 802.4 and so 802, while 1001 gives 800.8 and
    // so 801.
    for (const auto& [ticket, offer] : {std::pair{1000, 800}, {1003, 802}, {1001, 801}, {12, 10}})
        EXPECT_EQ(RichBuyer::OfferFor(ticket), offer) << ticket;
}

} // namespace
} // namespace Quorvane

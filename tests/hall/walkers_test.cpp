/*
 * Plays the hall frame by frame and checks those who move in it: visitors, sweeping bots, thieves
 * and the tour bus, with the coins, gifts and bubbles they leave. Most tests first open a quiet
 * hall, with the visitor producers switched off and earlier walkers hidden, so that they can count
 * exactly what they send in themselves. Scripts set the scene, notifications stand in for events
 * elsewhere, and the driver then lets time pass or waits for a condition with a limit. Outcomes
 * left to chance are sampled many times instead of being read once.
 */
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/tables/config.h"
#include "foundation/walkers/guest.h"
#include "hall/bots/sweep_bot_states.h"
#include "hall/bubbles/bubble_ctrl.h"
#include "hall/coins/coins.h"
#include "hall/coins/gift_drops.h"
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "hall/thieves/thief_states.h"
#include "hall/visitors/visitor_states.h"
#include "hall/visitors/vistor_producer_ctrl.h"
#include "platform/animation/skeleton.h"
#include "platform/core/time.h"
#include "platform/navigation/path_service.h"
#include "platform/render/drawable.h"
#include "rewards/gifts/special_gift_pick_obj_ctrl.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Walkers : public GameTest {
protected:
    static ExhibitionCtrl& Ctrl() { return ExhibitionCtrl::Instance(); }
    static ThiefProducerCtrl& Thieves() { return ThiefProducerCtrl::Instance(); }
    // The search result is dereferenced directly, so the id has to belong to a table that is in
    // the list at that moment.
    static ExhibitionTableCtrl& Table(int id) {
        return **std::ranges::find(Ctrl().TableList, id, [](const auto& ctrl) { return ctrl->pTable->id; });
    }
    static std::vector<Ref<VisitorCtrl>> Visitors() { return Ctrl().VisitorEnv()->FindAllInChildren<VisitorCtrl>(); }

    /// A furnished hall in which nobody walks but its bots and those whom the test sends.
    void OpenQuietHall(int rooms, int bots = 0) {
        Play(fmt::format("boot\n furnish {} 1\n put CurrentExhibition.SweepBotNum {}\n hall", rooms, bots));
        // The producers are stopped before the present visitors are hidden, so that no new wave
        // can replace them. The single frame at the end lets the hiding take effect before a test
        // starts counting.
        for (const auto& table : Ctrl().TableList)
            table->vistorProducerCtrl->SetEnabled(false);
        for (const auto& visitor : Visitors())
            visitor->Hide();
        if (Thieves().curThief)
            Thieves().curThief->Hide();
        driver.Frames(1);
    }

    // The figure gets its VisitorCtrl inside SendIn, so the component can be fetched only
    // afterwards. expand chooses the street: 0 for the first, 1 for the one further along that
    // begins to fill with room 7.
    static Ref<VisitorCtrl> SendVisitor(Vec3 from = {0, -15.5f, 0}, int expand = 0) {
        const Ref<Node> figure = NewGuestFigure(from);
        VisitorCtrl::SendIn(*figure, expand);
        return figure->GetComponent<VisitorCtrl>();
    }

    /// A thief who has just robbed the first table.
    Ref<ThiefCtrl> CatchThiefInTheAct() {
        Thieves().NewThief();
        const Ref<ThiefCtrl> thief = Thieves().curThief;
        Play("coins 1 5\n wait 4.9");
        // He is put beside the table instead of being left to walk there, and has one second to
        // begin stealing the five coins laid out above.
        thief->GetNode().SetPosition(Table(1).GetNode().ToWorld({1.3f, -1, 0}));
        driver.Until([&] { return thief->fsm.IsCurrentState<ThiefStealState>(); }, 1, "a theft");
        return thief;
    }
};

TEST_F(Walkers, AVisitorPlansTwoRoomsOfItsOwnStreet) {
    OpenQuietHall(7);
    // One visitor could meet these conditions by luck, so thirty plans are checked.
    for (int i = 0; i < 30; ++i) {
        const auto plan = SendVisitor()->visitQueue;
        ASSERT_EQ(plan.size(), 2);
        EXPECT_NE(plan[0]->roomCtrl, plan[1]->roomCtrl);
        // A sum of 0 stands for both stops being on street 0.
        EXPECT_EQ(plan[0]->Street() + plan[1]->Street(), 0);
    }
    const auto plan = SendVisitor({20, -15.5f, 0}, 1)->visitQueue;
    // Of the seven furnished rooms only room 7 lies on the second street, so the plan has one stop
    // instead of two.
    ASSERT_EQ(plan.size(), 1);
    EXPECT_EQ(plan[0]->pTable->exhibition_room, 7);
}

TEST_F(Walkers, AVisitorPaysAtASoundTableUpToTwelveCoinsAndLeaves) {
    OpenQuietHall(1);
    // At a sound table the eleventh coin is followed by a twelfth, but a pile of twelve does not
    // grow. With status 1 the visitor neither pays nor announces an arrival or a departure.
    const struct {
        int status;
        int coinsBefore;
        int coinsAfter;
        size_t notifications;
    } cases[] = {{0, 11, 12, 2}, {0, 12, 12, 2}, {1, 0, 0, 0}};
    for (const auto& [status, coinsBefore, coinsAfter, notifications] : cases) {
        Table(1).table->Status = status;
        // Coins from the previous case would still be lying there and spoil the count.
        Table(1).awardGoldTrans->DestroyChildren();
        Play(fmt::format("coins 1 {}", coinsBefore));
        NotificationLog log{VISITOR_ARRIVE_BOOTH, VISITOR_LEAVE_BOOTH};
        const Ref<VisitorCtrl> visitor = SendVisitor();
        // The reference turns false once the visitor is gone, which makes it the sign that he has
        // left.
        driver.Until([&] { return !visitor; }, 60, "the visitor to leave");
        EXPECT_EQ(Table(1).awardGoldTrans->ChildCount(), coinsAfter);
        EXPECT_EQ(log.ids.size(), notifications);
        EXPECT_EQ(Guest::TotalVisit(), 0);
    }
}

TEST_F(Walkers, AboveAHundredGuestsMostLeaversVanish) {
    OpenQuietHall(1);
    // With a single furnished room there is nothing to see on the second street, so a visitor sent
    // there just leaves.
    const auto sendLeaver = [] { return SendVisitor({20, -15.5f, 0}, /*expand=*/1); };
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(sendLeaver()->IsRunning());
    int vanished = 0;
    for (int i = 0; i < 100; ++i)
        vanished += !sendLeaver()->IsRunning();
    // Nine in ten should vanish. For a hundred independent draws the standard deviation is the
    // root of 100 * 0.9 * 0.1, which is 3, so the margin of 9 allows three of them.
    EXPECT_NEAR(vanished, 90, 9);
}

TEST_F(Walkers, VisitorsDawdleOnlyIndoorsAndDropFestivalGifts) {
    OpenQuietHall(4);
    ASSERT_FALSE(Hall().PSpecialGiftDate.empty());
    // The forty start out on the street and are still outdoors during the first nine seconds, when
    // no pause may be heard. The forty seconds after that cover their time indoors.
    for (int i = 0; i < 40; ++i)
        SendVisitor({-14, -15.5f, 0});
    NotificationLog stops{VISITOR_WALK_PAUSED};
    driver.Wait(9);
    EXPECT_TRUE(stops.ids.empty());
    driver.Wait(40);
    EXPECT_FALSE(stops.ids.empty());

    size_t drops = 0;
    for (const auto& table : Ctrl().TableList)
        drops += GiftDrops(table->GetNode()).size();
    EXPECT_GT(drops, 0);
    // The record's counter has to agree with the gifts that really lie by the tables.
    EXPECT_EQ(drops, Hall().PSpecialGiftDate[0]->dropCount);
}

// A visitor who has gone before the drop can start no routine for it, so the drop is laid as one found lying.
TEST_F(Walkers, AFestivalDropIdlesOverTheCoinsOnlyWhileItsVisitorStays) {
    constexpr int kOverTheCoins = 7;
    enum class Leaves { Never, AfterTheDrop, BeforeTheDrop };
    OpenQuietHall(4);
    ASSERT_FALSE(Hall().PSpecialGiftDate.empty());
    for (const Leaves leaves : {Leaves::Never, Leaves::AfterTheDrop, Leaves::BeforeTheDrop}) {
        SCOPED_TRACE(static_cast<int>(leaves));
        const Ref<VisitorCtrl> visitor = SendVisitor();
        if (leaves == Leaves::BeforeTheDrop)
            visitor->Hide();
        const size_t lying = GiftDrops(Table(1).GetNode()).size();
        // Whether a gift falls is a matter of chance, so the call is repeated, but the loop stops
        // at the first drop: exactly one new gift is wanted, and the newest is the last in the
        // list.
        for (int roll = 0; roll < 1000 && GiftDrops(Table(1).GetNode()).size() == lying; ++roll)
            visitor->GiveSpecialGift(Table(1));
        ASSERT_EQ(GiftDrops(Table(1).GetNode()).size(), lying + 1);
        const Ref<Node> drop = GiftDrops(Table(1).GetNode()).back();
        const Ref<Skeleton> look = drop->FindInChildren<Skeleton>();
        const Ref<SpecialGiftPickObjCtrl> clips = drop->GetComponent<SpecialGiftPickObjCtrl>();
        if (leaves == Leaves::AfterTheDrop)
            visitor->Hide();
        // Half a second past the length of the falling clip, so a routine that follows the fall
        // has had time to act.
        driver.Wait(look->Duration(0) + 0.5f);

        const int playing = clips->IdelAniIndex;
        const int fell = clips->DropAniIndex;
        // A visitor who stays sees the drop change to its idle clip. If he goes after the drop,
        // the change does not come and the falling clip remains; if he went before, the gift idles
        // from the start.
        EXPECT_EQ(look->ClipOn(0), look->GetClips()[leaves == Leaves::AfterTheDrop ? fell : playing].get());
        // Only the drop of a visitor who stayed gets a sorting group. For the others its absence
        // is compared as an empty optional.
        const Ref<SortingGroup> order = look->GetComponent<SortingGroup>();
        EXPECT_EQ(order ? std::optional(order->sortingOrder) : std::nullopt,
                  leaves == Leaves::Never ? std::optional(kOverTheCoins + fell) : std::nullopt);
    }
}

TEST_F(Walkers, ABoostedWalkerComesToRestOnItsSeatEvenInLongFrames) {
    OpenQuietHall(1);
    const Ref<VisitorCtrl> visitor = SendVisitor();
    visitor->speed = 1.4f;
    ExhibitionProxy::Instance().VisitorSpeedUpPower = 100;
    // A boost of 100 makes 1.4 half as fast again. The speed is set by hand above so that the
    // result is a definite number.
    EXPECT_FLOAT_EQ(visitor->GetSpeed(), 2.1f);
    Time::SetScale(4);
    driver.Until([&] { return visitor->reachedEndOfPath; }, 10, "the seat");
    driver.Frames(3);
    const Vec3 seat = visitor->GetNode().Position();
    // The position must be exactly equal after one more frame, so even a tiny sway around the seat
    // would fail.
    driver.Frames(1);
    EXPECT_EQ(visitor->GetNode().Position(), seat);
}

// Walking is worked out for short frames; in long ones a walker must keep its pace, its way and its seat.
TEST_F(Walkers, InSlowFramesAWalkerKeepsItsPaceItsWayAndItsSeat) {
    OpenQuietHall(2);
    // The seat is drawn once, before the loop, so that every rate walks the same way and the
    // arrival times can be compared.
    const Arrow& seat = *Table(4).RandomVisitSeat();
    PathService& paths = Service<PathService>();
    // In game time a frame lasts 1/60, 0.1, 0.2 and about 0.67 seconds. The quick rate has to come
    // first, because its arrival is the measure for the others.
    const struct {
        int fps;
        float scale;
    } rates[] = {{60, 1}, {10, 1}, {10, 2}, {3, 2}};
    std::optional<double> quickArrival;
    for (const auto& [fps, scale] : rates) {
        SCOPED_TRACE(fmt::format("{} frames a second at {}", fps, scale));
        const Ref<Node> figure = NewGuestFigure({-3, -15.5f, 0});
        const Ref<PathFollower> walker = figure->AddComponent<PathFollower>();
        walker->MoveDestination(seat.GetNode(), seat.Forward());
        driver.SetFrameLength(1.0 / fps);
        Time::SetScale(scale);
        const double start = driver.PlayedSeconds();
        while (!walker->reachedEndOfPath && driver.PlayedSeconds() - start < 60) {
            const Vec3 before = figure->Position();
            driver.Frames(1);
            const Vec3 after = figure->Position();
            // No step may be longer than speed times frame time, so a walker cannot make up for a
            // slow frame by jumping.
            ASSERT_LE(glm::distance(before, after), walker->GetSpeed() * Time::Delta() + 1e-4f);
            // Nine points along each step are tested, both ends included, so a long step cannot
            // cut across a wall. 0.125 is exact in binary, so the loop does reach 1.
            for (float share = 0; share <= 1; share += 0.125f)
                ASSERT_TRUE(paths.IsWalkable(glm::mix(before, after, share))) << share;
        }
        const double arrival = (driver.PlayedSeconds() - start) * scale;
        quickArrival = quickArrival.value_or(arrival);
        // Played seconds are multiplied by the scale to give game time. The margin is one frame of
        // game time plus three per cent, which at 3 frames a second and scale 2 is 0.67 seconds
        // plus the share.
        EXPECT_NEAR(arrival, *quickArrival, scale / fps + 0.03 * *quickArrival);
        driver.Frames(fps);
        EXPECT_LT(glm::distance(figure->Position(), seat.GetNode().Position()), 0.02f);
        figure->Destroy();
    }
}

TEST_F(Walkers, InSlowFramesAThiefRobsForHisTwoSecondsAndTheCoinsReachHim) {
    OpenQuietHall(2);
    for (const int fps : {60, 10}) {
        SCOPED_TRACE(fps);
        Play(fmt::format("fps {}", fps));
        const Ref<ThiefCtrl> thief = CatchThiefInTheAct();
        const int coinsBefore = Table(1).awardGoldTrans->ChildCount();
        const double start = driver.PlayedSeconds();
        driver.Until([&] { return !thief->fsm.IsCurrentState<ThiefStealState>(); }, 5, "the end of the theft");
        // The margin is one and a half frames: 0.025 seconds at 60 frames a second and 0.15 at 10.
        EXPECT_NEAR(driver.PlayedSeconds() - start, 2, 1.5 / fps);
        EXPECT_LT(Table(1).awardGoldTrans->ChildCount(), coinsBefore);
        EXPECT_GT(thief->stealGoldCount, 0);
        // With his target met he leaves, and curThief has to be empty again before the next rate
        // calls for a new thief.
        thief->stealGoldCount = ThiefCtrl::TargetAmount();
        driver.Until([] { return !Thieves().curThief; }, 70, "the thief to leave");
    }
}

TEST_F(Walkers, AWaveBringsOneMoreThanItsRate) {
    OpenQuietHall(1);
    // The rate is in hundredths: 250 means 2.5, which comes out as 2 or 3, and the one extra
    // visitor makes waves of 3 or 4. Both sizes have to turn up within the twelve waves.
    LoadRows<PVistorNumLevel>(R"([{"id": 1, "exhibition_table_new_vistor_rate": 250}])");
    Table(1).vistorProducerCtrl->duration = 1;
    Table(1).vistorProducerCtrl->SetEnabled(true);
    std::set<int> sizes;
    for (int wave = 0; wave < 12; ++wave) {
        const int before = Guest::TotalVisit();
        driver.Until([&] { return Guest::TotalVisit() > before; }, 21, "a wave");
        sizes.insert(Guest::TotalVisit() - before);
    }
    EXPECT_THAT(sizes, ElementsAre(3, 4));
}

TEST_F(Walkers, BubblesKeepToTheirLimitsAndNeverOutstayTheirVisitors) {
    OpenQuietHall(1);
    const Ref<Node> box = Ctrl().GetNode().Find("BubbleBox");
    // A bubble appears by chance, hence two hundred announcements for each visitor. No frame may
    // run until the bubbles have been counted, since the next one removes them.
    const auto arriveOften = [](int tableId) {
        for (int i = 0; i < 2; ++i) {
            const Ref<VisitorCtrl> visitor = SendVisitor();
            for (int roll = 0; roll < 200; ++roll)
                SendNotification(VISITOR_ARRIVE_BOOTH, ArgList{visitor, 1, tableId, 1});
        }
    };
    arriveOften(1);
    // Two visitors and four hundred arrivals still give one table a single bubble.
    EXPECT_EQ(box->FindAllInChildren<BubbleCtrl>().size(), 1);
    for (int tableId = 2; tableId <= 5; ++tableId)
        arriveOften(tableId);
    std::vector<bool> inWords;
    for (const auto& bubble : box->FindAllInChildren<BubbleCtrl>())
        inWords.push_back(bubble->GetNode().Find<Component>("Background/Text")->IsEnabled());
    // Five tables together get no more than three bubbles, one in words and two with faces.
    EXPECT_THAT(inWords, ElementsAre(true, false, false));

    // They are all walking, and none has said that it left.
    driver.Frames(1);
    EXPECT_TRUE(box->FindAllInChildren<BubbleCtrl>().empty());
}

TEST_F(Walkers, WordsAndFacesSuitTheTable) {
    Play("boot");
    const auto facesAt = [](int level) {
        std::set<std::string> faces;
        // A hundred draws are collected in a set, enough for each of the few possible faces to
        // appear, and a face that does not suit the level would show up as an extra entry.
        for (int i = 0; i < 100; ++i)
            faces.insert(BubbleCtrl::GetFaceInfo(level)->Dialogue);
        return faces;
    };
    EXPECT_THAT(facesAt(1), UnorderedElementsAre("T_Expre_Smile", "T_Expre_But", "T_Expre_Halo"));
    EXPECT_EQ(facesAt(2).size(), 4);
    EXPECT_THAT(facesAt(4), UnorderedElementsAre("T_Expre_Smile", "T_Expre_Like"));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(BubbleCtrl::GetTextInfo(3)->Type, PDialogue::kPraise);
}

TEST_F(Walkers, ABotSweepsTiresSleepsAndIsWokenByATap) {
    OpenQuietHall(3, /*bots=*/1);
    const Ref<SweepBotCtrl> bot = Ctrl().SweepBotList.at(0);
    const int goldBefore = Hall().Gold;
    Play("coins 3 2");
    driver.Until([&] { return Hall().Gold > goldBefore; }, 60, "the coins to be swept up");

    // The bot's working time is set to its limit, so it tires at once instead of after a full
    // shift.
    bot->workDeltaTime = static_cast<float>(bot->maxWorkTime);
    driver.Until([&] { return bot->paused; }, 60, "the bot to sleep");
    // The sleeping bot is put right beside a new coin, and the coin has to be still there two
    // seconds later.
    bot->GetNode().SetPosition(Table(1).GetNode().ToWorld({1.5f, -0.8f, 0}));
    Play("coins 1 1\n wait 2");
    EXPECT_EQ(Table(1).awardGoldTrans->ChildCount(), 1);

    Play("expect-shown SweepBot-1/SleepSprite\n tap SweepBot-1\n wait 0.1\n expect-hidden SweepBot-1/SleepSprite");
    EXPECT_TRUE(bot->fsm.IsCurrentState<SweepBotMoveState>());
}

TEST_F(Walkers, ABotSkipsATableThatTheHallLacks) {
    OpenQuietHall(3, /*bots=*/1);
    std::erase(Ctrl().TableList, Ref(&Table(3)));
    std::vector<int> round;
    for (int i = 0; i < 4; ++i)
        round.push_back(Ctrl().SweepBotList[0]->GetNextTable()->pTable->id);
    // The round wraps from 4 to 1, and after 2 it goes straight on to 4 where the missing table 3
    // would have been.
    EXPECT_THAT(round, ElementsAre(4, 1, 2, 4));
}

TEST_F(Walkers, AThiefWaitsOutABoothVisitThatBeginsDuringATheft) {
    OpenQuietHall(2);
    const Ref<ThiefCtrl> thief = CatchThiefInTheAct();
    // The loot is credited as soon as the theft begins, so it can be read here and compared again
    // after the visit.
    const int stolen = thief->stealGoldCount;
    EXPECT_EQ(stolen, ConfigInt(Const::KEY_THIEF_STEAL_GOLD_COUNT) * Ctrl().feePerCoin);
    const Vec3 place = thief->GetNode().Position();

    SendNotification(VILLA_ENTER_VILLA);
    // Twenty seconds is far longer than the two that a theft takes, so a thief whose clock went on
    // running would have walked off by then.
    driver.Wait(20);
    EXPECT_EQ(thief->GetNode().Position(), place);
    SendNotification(VILLA_EXIT_VILLA);
    driver.Wait(1);
    EXPECT_NE(thief->GetNode().Position(), place);
    EXPECT_EQ(thief->stealGoldCount, stolen);
}

TEST_F(Walkers, AThiefTappedAwayDuringATheftStaysPut) {
    OpenQuietHall(2);
    const Ref<ThiefCtrl> thief = CatchThiefInTheAct();
    const Vec3 place = thief->GetNode().Position();
    // Two taps more than he has strength for; the extra ones, like the resume notification, must
    // not set him moving or put off his end.
    for (int tap = 0; tap < thief->maxHp + 2; ++tap)
        thief->OnClick();
    SendNotification(APPLICATION_RESUME);
    // He stays for about three seconds after the last tap: still in place at 2.9 and gone at 3.1,
    // both as an object and as the current thief.
    driver.Wait(2.9);
    EXPECT_EQ(thief->GetNode().Position(), place);
    driver.Wait(0.2);
    EXPECT_FALSE(thief);
    EXPECT_FALSE(Thieves().curThief);
}

TEST_F(Walkers, AThiefTakesTheTapsOnACoinAtHisFeetUntilHeIsSmoke) {
    OpenQuietHall(2);
    const Ref<ThiefCtrl> thief = CatchThiefInTheAct();
    const Ref<Node> coin = NewCoin(Table(1).awardGoldTrans, thief->GetNode().ToWorld({0, 0.3f, 0}));
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::Exhibition).WorldToScreen(coin->Position());
    NotificationLog log{TIP_CLICK_GOLD};
    // While he has strength left he takes each tap and the coin beneath hears nothing. The next
    // tap at the same spot, with curHp at 0, reaches the coin.
    for (int tap = 0; tap < thief->maxHp; ++tap)
        driver.Tap(onScreen);
    EXPECT_EQ(thief->curHp, 0);
    EXPECT_THAT(log.ids, ElementsAre());
    driver.Tap(onScreen);
    EXPECT_THAT(log.ids, ElementsAre(TIP_CLICK_GOLD));
}

TEST_F(Walkers, AThiefLeavesWithEnoughGoldOrWithNoTableLeft) {
    OpenQuietHall(2);
    const auto waitForHimToGo = [this] { driver.Until([] { return !Thieves().curThief; }, 70, "the thief to leave"); };
    CatchThiefInTheAct()->stealGoldCount = ThiefCtrl::TargetAmount();
    waitForHimToGo();

    // This thief is called in before the tables are emptied, so he loses his targets while already
    // in the hall. Two rooms hold the tables 1 to 4.
    Thieves().NewThief();
    for (int id = 1; id <= 4; ++id)
        Table(id).table->Jades.clear();
    waitForHimToGo();
}

TEST_F(Walkers, TimeElsewhereDoesNotCountTowardsTheNextThief) {
    OpenQuietHall(2);
    const double start = Time::Elapsed();
    SendNotification(TABLE_JADE_CHANGED);
    // At sixty times the speed, the one second spent elsewhere counts as 60 seconds of game time,
    // which must be added to the usual wait.
    Time::SetScale(60);
    SendNotification(VILLA_ENTER_VILLA);
    driver.Wait(1);
    SendNotification(VILLA_EXIT_VILLA);
    // A second exit without an entry must not count the absence again. The margin of 3 game
    // seconds is only 0.05 seconds of play at this scale.
    SendNotification(VILLA_EXIT_VILLA);
    driver.Until([] { return bool(Thieves().curThief); }, 20, "a thief");
    EXPECT_NEAR(Time::Elapsed() - start, ConfigInt(Const::KEY_THIEF_CD_TIME) + 60, 3);
}

TEST_F(Walkers, TheBusUnloadsOnTheStreetInView) {
    OpenQuietHall(7);
    // The view is moved along to the second street, and each passenger is then expected with
    // expand 1.
    Play("look 25 -15");
    ExhibitionProxy::Instance().StartTourBus();
    const int load = GetRow<PTourBusLevel>(Hall().TourBusLevel).load_visitor;
    // The wait grows with the load because the passengers get out one after another. The count can
    // match the load exactly only because the quiet hall has no other visitors.
    driver.Wait(6 + 0.35 * load);
    EXPECT_EQ(std::ssize(Visitors()), load);
    for (const auto& visitor : Visitors())
        EXPECT_EQ(visitor->expand, 1);
    EXPECT_FALSE(Ctrl().GetNode().FindDescendant("GetOutPoint"));
}

} // namespace
} // namespace Quorvane

/*
 * Plays through the hall scene: walkable places, markers, room pictures, doors, coins, repairs,
 * the fountain and the timed offers. Scripts tap, wait, leave and restart as a player would, while
 * the tests read the controllers and the saved hall record in between. Amounts are often set to
 * zero first, so that a final sum shows exactly what was paid. Checks on either side of a delay
 * pin down when something happens.
 */
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/exhibition_fountain_ctrl.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "hall/gold_x2_adv_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/rooms/room_pictures.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/navigation/path_service.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/save_test.h"
#include "workshop/records/jade.h"

namespace Quorvane {
namespace {

class ExhibitionHall : public GameTest {
protected:
    static ExhibitionCtrl& Ctrl() { return ExhibitionCtrl::Instance(); }
    static ExhibitionTableCtrl& FirstTable() { return *Ctrl().TableList.front(); }
    static int CoinsAtFirstTable() { return FirstTable().awardGoldTrans->ChildCount(); }
    static int TicketFee() { return GetRow<PTicketFeeLevel>(Hall().TicketLevel).visitor_output_gold; }

    /// Leaves the game for a while, and declines whatever that has earned.
    void Away(double seconds) {
        driver.Away(seconds);
        UIManager::Instance().CloseWndBy(Wnd::OfflineIncome);
        driver.Frames(1);
    }

    // A place passes only if it is walkable and can be reached from every starting point on the
    // street. Rooms marked as an expansion have starting points of their own. With an empty list
    // of starting points the second condition holds by itself.
    static bool CanWalkTo(const Arrow& place, const PExhibitionRoom& room) {
        const Vec3 point = place.GetNode().Position();
        auto& paths = Service<PathService>();
        const auto& street = room.expand ? Ctrl().StreetBirthPointExpand : Ctrl().StreetBirthPoint;
        return paths.IsWalkable(point) && std::ranges::all_of(street, [&](const Ref<Arrow>& start) {
                   return paths.IsReachable(start->GetNode().Position(), point);
               });
    }
};

TEST_F(ExhibitionHall, EveryTableIsInTheSceneAndEverySeatCanBeWalkedTo) {
    Play("boot\n furnish 8 0\n hall");
    // The scene must hold one table for each row except those of the tiger stage, which are left
    // out of the count.
    EXPECT_EQ(std::ssize(Ctrl().TableList), std::ranges::count_if(Rows<PExhibitionTable>(), [](const auto& row) {
                  return row.special != PExhibitionTable::kTigerStage;
              }));
    for (const Ref<ExhibitionTableCtrl>& table : Ctrl().TableList) {
        table->GetNode().SetLocalScale(1); // The challenges' tables are hidden.
        // This is a copy, so adding the bots' seats and their sleeping place leaves the table's
        // own list unchanged.
        auto places = table->visitSeats;
        places.insert(places.end(), table->botSeats.begin(), table->botSeats.end());
        places.push_back(table->roomCtrl->BotSleepSlot);
        for (const Ref<Arrow>& place : places)
            EXPECT_TRUE(CanWalkTo(*place, *table->roomCtrl->pRoom)) << place->Describe();
    }
}

TEST_F(ExhibitionHall, SeatsFaceTheirTable) {
    Play("hall");
    for (const Ref<Arrow>& seat : FirstTable().visitSeats) {
        const Vec2 toTable = FirstTable().GetNode().Position() - seat->GetNode().Position();
        // The product of two unit vectors is the cosine of the angle between them, so 0.7 lets a
        // seat look up to about 45 degrees past its table.
        EXPECT_GT(glm::dot(seat->Forward(), glm::normalize(toTable)), 0.7f) << seat->Describe();
    }
}

TEST_F(ExhibitionHall, AMarkerFacesTheQuarterItIsTurnedToAndOtherwiseUp) {
    Play("boot");
    const Ref<Arrow> marker = Node::Create("Marker")->AddComponent<Arrow>();
    // Quarter turns give left, down and right, and -90 equals 270. The angle 135 lies between
    // quarters and falls back to up. The first case is 90 with a rounding error and must still
    // count as 90. The facing is compared exactly, so it has to be a clean unit vector.
    const struct {
        float degrees;
        Vec2 facing;
    } cases[] = {{89.99999f, {-1, 0}}, {90, {-1, 0}}, {135, {0, 1}}, {180, {0, -1}},
                 {-180, {0, -1}},      {270, {1, 0}}, {-90, {1, 0}}, {0, {0, 1}}};
    for (const auto& [degrees, facing] : cases) {
        marker->GetNode().SetLocalEuler({0, 0, degrees});
        EXPECT_TRUE(marker->Forward() == facing) << degrees;
    }
}

TEST_F(ExhibitionHall, ARoomPictureIsBuiltUnderItsHolderWithTheRoomsName) {
    Play("boot");
    const PExhibitionRoom& room = GetRow<PExhibitionRoom>(2);
    const Ref<Node> locked = Node::Create("Locked");
    locked->AddComponent<LockCtrl>()->Init(room);
    const Ref<Node> unlocked = Node::Create("Unlocked");
    unlocked->AddComponent<UnlockCtrl>()->Init(room, UExhibitionRoom{});
    ASSERT_EQ(locked->ChildCount(), 1);
    ASSERT_EQ(unlocked->ChildCount(), 1);

    const Ref<Node> lockedCard = locked->Child(0);
    EXPECT_EQ(UIHelper::Get<Text>(lockedCard, "m_DWuPinMing")->GetText(), room.name);
    const Ref<Image> lock = UIHelper::Get<Image>(lockedCard, "m_DWuPinTu");
    const Vec2 fitted = lock->Layout().Size();
    const Vec2 own = lock->sprite->size;
    // Comparing the cross products checks that the proportions are kept without dividing: width by
    // height must be the same for the fitted picture and its sprite.
    EXPECT_NEAR(fitted.x * own.y, fitted.y * own.x, 0.01f);
    // One side must fill the box of 164 by 180 exactly, and the other must stay within it.
    EXPECT_TRUE((fitted.x == 164 && fitted.y <= 180) || (fitted.y == 180 && fitted.x <= 164))
        << fitted.x << " " << fitted.y;

    // The unlocked card keeps its picture as it is drawn.
    const Ref<Node> unlockedCard = unlocked->Child(0);
    EXPECT_TRUE(unlockedCard->GetComponent<AImageCtrl>());
    EXPECT_EQ(UIHelper::Get<Text>(unlockedCard, "m_AWuPinMing")->GetText(), room.name);
    EXPECT_TRUE(UIHelper::Get<Image>(unlockedCard, "m_AWuPinTu")->Layout().Size() == Vec2(150, 180));
}

TEST_F(ExhibitionHall, ARoomPictureFitsItsSpriteIntoItsBoxByTheLongerSide) {
    Play("boot");
    const Ref<Image> image = Node::Create("Picture")->AddComponent<Image>();
    // The scale is the smaller of 164 / width and 180 / height. For 328x180 that is 0.5 rather
    // than 1, which gives 164x90; for 90x360 the height decides, which gives 45x180. A sprite of
    // 82x90 is doubled, so small pictures are enlarged too.
    const struct {
        Vec2 own, fitted;
    } cases[] = {{{328, 180}, {164, 90}}, {{90, 360}, {45, 180}}, {{200, 200}, {164, 164}}, {{82, 90}, {164, 180}}};
    for (const auto& [own, fitted] : cases) {
        image->sprite = std::make_shared<Sprite>();
        image->sprite->size = own;
        RoomPicture::SetImgHeight(image);
        EXPECT_LT(glm::distance(image->Layout().Size(), fitted), 0.01f) << own.x << "x" << own.y;
    }
}

TEST_F(ExhibitionHall, AFirstJadeUnlocksTheNextRoomAndItsDoorOpensAfterTheStarHasFlown) {
    Play("hall");
    const ExhibitionRoomCtrl& next = *Ctrl().RoomList[1];
    // The place behind the locked door must be out of reach at first. Otherwise the same check
    // after the jade is set would prove nothing.
    EXPECT_FALSE(CanWalkTo(*next.BotSleepSlot, *next.pRoom));
    EXPECT_TRUE(FirstTable().plusSprite->GetNode().IsActive());

    NotificationLog log{OPEN_DOOR_BEGIN, OPEN_DOOR_END};
    UJade jade{.ProtoId = 101, .Icon = FirstTable().pTable->default_jade_icon, .CoreId = 1, .ExhibitionTableId = 1};
    ExhibitionProxy::Instance().SetJade(jade);
    EXPECT_FALSE(FirstTable().plusSprite->GetNode().IsActive());
    // The way is free as soon as the jade is set, although the door itself still waits for the
    // star.
    EXPECT_TRUE(CanWalkTo(*next.BotSleepSlot, *next.pRoom));

    // The door is still in state 3 after 4.3 seconds and in state 2 about 0.3 seconds later, so
    // the change must fall between the two.
    Play("wait 4.3\n expect CurrentExhibition.RoomList.1.DoorState 3");
    Play("wait 0.3\n expect CurrentExhibition.RoomList.1.DoorState 2\n expect-sound Play_KaiMen\n wait 2");
    EXPECT_THAT(log.ids, testing::ElementsAre(OPEN_DOOR_BEGIN, OPEN_DOOR_END));
}

TEST_F(ExhibitionHall, ADoorWhoseStarThePlayerMissedOpensOnTheirReturn) {
    Play("hall");
    UJade jade{.ProtoId = 101, .Icon = FirstTable().pTable->default_jade_icon, .CoreId = 1, .ExhibitionTableId = 1};
    ExhibitionProxy::Instance().SetJade(jade);
    // With the booth reported as the open camera, the door stays in state 3 for six seconds,
    // longer than it needs when the player is watching. Opening the hall's camera then starts it
    // within a tenth of a second.
    SendNotification(CAMERA_OPENED, RTCameraType::Booth);
    Play("wait 6\n expect CurrentExhibition.RoomList.1.DoorState 3");
    RTCamera::Open(RTCameraType::Exhibition);
    Play("wait 0.1\n expect CurrentExhibition.RoomList.1.DoorState 2");
}

TEST_F(ExhibitionHall, OnlyALockedDoorAndABoughtTableAnswerATap) {
    Play("hall");
    NotificationLog log{UNLOCK_DOOR_COOM, ROOM_OPEN_OPTION};
    // Neither tap may leave an entry: the first door is not locked and the table in room 2 is not
    // bought. The log is compared as a whole further down, so a stray notification from here would
    // fail that check.
    Play("tap Room_1/Door\n tap Room_2/Table_3/Table");
    // The door's label covers its leaves, so this tap is on its roof.
    driver.Tap(RTCamera::CameraOf(RTCameraType::Exhibition).WorldToScreen({0.7f, -7.6f, 0}));
    Play("until UnlockDoorCommWnd");
    UIManager::Instance().CloseWndBy(Wnd::UnlockDoorComm);
    Play("wait 0.1\n tap Room_1/Table_1/Table\n until ExhibitTableOptionsWnd");
    ASSERT_THAT(log.ids, testing::ElementsAre(UNLOCK_DOOR_COOM, ROOM_OPEN_OPTION));
    // The notification for the locked door carries the number of stars its room requires, as text.
    EXPECT_EQ(log.args[0].As<std::string>(), std::to_string(GetRow<PExhibitionRoom>(2).unlock_require_star));
}

TEST_F(ExhibitionHall, OneTapTakesTheCoinsAroundItOnceWithOneTicketFee) {
    Play("hall\n put CurrentExhibition.Gold 0\n coins 1 3\n wait 0.1");
    // An end time one minute ahead makes the gold bonus active while the coins are collected.
    Hall().GoldX2CDEndTime = Util::NowUnixTime() + 60;
    Play("double-tap Table_1/AwardGold/#0/Coin\n wait 1.3");
    // Three coins each pay three times the usual fee under the bonus, while the ticket fee is
    // added once and not multiplied. With a fee of 10 and a ticket of 5 the sum would be 95. The
    // second tap of the pair adds nothing.
    EXPECT_EQ(Hall().Gold, 3 * 3 * Ctrl().feePerCoin + TicketFee());
    EXPECT_EQ(Hall().Exp, Hall().Gold);
    EXPECT_EQ(CoinsAtFirstTable(), 0);
}

TEST_F(ExhibitionHall, InSlowFramesATappedCoinLandsAfterItsSecondOfFlight) {
    Play("hall\n put CurrentExhibition.Gold 0");
    for (const int fps : {60, 10, 3}) {
        SCOPED_TRACE(fps);
        Play(fmt::format("coins 1 1\n wait 0.5\n fps {}\n tap Table_1/AwardGold/#0/Coin", fps));
        const int goldBefore = Hall().Gold;
        const double start = driver.PlayedSeconds();
        driver.Until([&] { return Hall().Gold > goldBefore; }, 3, "the coin to land");
        // A landing can only be noticed on a frame, so the tolerance is one frame: a third of a
        // second at 3 fps, but a sixtieth at 60.
        EXPECT_NEAR(driver.PlayedSeconds() - start, kCoinFlightSeconds, 1.0 / fps);
        Play("wait 0.5");
        EXPECT_EQ(CoinsAtFirstTable(), 0);
        // The normal rate is restored here so that the next round lays and settles its coin at
        // full speed.
        Play("fps 60");
    }
}

TEST_F(ExhibitionHall, CoinsOutlastARestartAndThoseInFlightArePaidExactlyOnce) {
    Play("hall\n put CurrentExhibition.Gold 0\n coins 1 2");
    const Vec3 lay = FirstTable().awardGoldTrans->Child(1)->Position();
    Play("restart\n hall");
    ASSERT_EQ(CoinsAtFirstTable(), 2);
    EXPECT_LT(glm::distance(FirstTable().awardGoldTrans->Child(1)->Position(), lay), 1e-3f);

    // This absence comes while the coins are still lying there. It must not pay them, or the final
    // sum would be too high.
    Away(5);
    // Only half a second is played between the tap and the restart, so the coins have not finished
    // their flight. The absence and the restart fall into it, and together they must neither lose
    // the payment nor repeat it.
    Play("tap Table_1/AwardGold/#0/Coin\n wait 0.3\n away 5\n wait 0.2\n restart\n hall");
    EXPECT_EQ(CoinsAtFirstTable(), 0);
    EXPECT_EQ(Hall().Gold, 2 * Ctrl().feePerCoin + TicketFee());
}

TEST_F(ExhibitionHall, AThiefTakesNoMoreThanHisShareAndNoCoinTwice) {
    Play("hall\n put CurrentExhibition.Gold 0\n coins 1 4");
    const Ref<Node> thief = FirstTable().awardGoldTrans;
    // The number is an upper limit. Of four coins the first call takes three and the second finds
    // only one, so coins already taken are not counted again.
    EXPECT_EQ(Ctrl().StealGold(thief, 3), 3 * Ctrl().feePerCoin);
    EXPECT_EQ(Ctrl().StealGold(thief, 3), Ctrl().feePerCoin);
    // The wait is longer than a coin's flight, which shows that stolen coins do not reach the
    // player's gold late.
    Play("wait 1.3\n expect CurrentExhibition.Gold 0");
    EXPECT_EQ(CoinsAtFirstTable(), 0);
}

TEST_F(ExhibitionHall, ABrokenTableOffersItsRepairAndNoBoothsUntilTheRepairmanHasBeen) {
    Play("boot\n furnish 2 0\n put CurrentExhibition.RoomList.1.TableList.2.Status 1\n hall");
    // This list runs through all rooms, while the save path above counts within one room. Index 3
    // here is entry 2 of the second room, after the single table of the first.
    ExhibitionTableCtrl& broken = *Ctrl().TableList[3];
    NotificationLog log{OPEN_REPAIR_TABLE, ROOM_OPEN_OPTION};
    Play("tap Room_2/Table_3/Table/StarSlot/Star2\n tap Room_2/Table_3/RepairBtn");
    EXPECT_THAT(log.ids, testing::ElementsAre(OPEN_REPAIR_TABLE));

    // The repair is started by the table's id. The repairman is still there after 2.4 seconds, and
    // his animation and the repair button are gone 0.4 seconds later.
    SendNotification(START_REPAIR_TABLE, broken.pTable->id);
    Play("wait 2.4\n expect-shown Room_2/Table_3/RepairMan\n expect-hidden Room_2/Table_3/Mask");
    Play("wait 0.4\n expect-hidden Room_2/Table_3/RepairAnim\n expect-hidden Room_2/Table_3/RepairBtn");
}

TEST_F(ExhibitionHall, TheFountainCountsWholeMinutesAwayAndPaysOnlyWhenFull) {
    Play("boot\n put CurrentExhibition.StarNum 2\n furnish 2 0\n hall\n put CurrentExhibition.Gold 0\n look 0 -22");
    const auto& fountain = ExhibitionFountainCtrl::Instance();
    // The output grows with the stars, and the script above set two of them.
    const float aMinute = 2 * fountain.produceSpeedMPerStar;
    // An absence of negative length, as after the clock was set back, and one of 59 seconds both
    // count as no minutes.
    Play("away -600\n away 59");
    EXPECT_NEAR(fountain.totalProduceGold, 0, 0.5f);
    // These 150 seconds count as two minutes. The 59 seconds before are not carried over, or the
    // total of 209 would give three.
    Away(150);
    Play("tap Environment/Fountain\n wait 1.2\n expect CurrentExhibition.Gold 0");
    EXPECT_NEAR(fountain.totalProduceGold, 2 * aMinute, 0.5f);

    // An hour is enough to fill the fountain. The double tap then pays the full amount, twice the
    // configured maximum, a single time and without any experience.
    Away(3600);
    Play("double-tap Environment/Fountain\n wait 1.2");
    EXPECT_EQ(Hall().Gold, 2 * ConfigInt(Const::KEY_FOUNTAIN_PRODUCE_MAX_GOLD));
    EXPECT_EQ(Hall().Exp, 0);
}

TEST_F(ExhibitionHall, AnAbsenceWithdrawsTheGoldOfferAndTheNextComesTwoMinutesLater) {
    Play("hall");
    const GoldX2AdvProxy& offer = GoldX2AdvProxy::Instance();
    driver.Wait(121);
    ASSERT_EQ(offer.mState, GoldX2AdvProxy::EState::WaitLeave);
    // The absence must do two things: withdraw the waiting offer and start the two minutes afresh.
    // The offer is therefore still missing after 119 seconds and back after 121.
    Away(5);
    EXPECT_EQ(offer.mState, GoldX2AdvProxy::EState::Idle);
    driver.Wait(119);
    EXPECT_EQ(offer.mState, GoldX2AdvProxy::EState::Idle);
    driver.Wait(2);
    EXPECT_EQ(offer.mState, GoldX2AdvProxy::EState::WaitLeave);
}

TEST_F(ExhibitionHall, TheBlessingBagFallsFromLevelFiveAndTheNextOnlyAfterItsCoolingTime) {
    Play("boot\n put CurrentExhibition.Level 4\n hall\n wait 11");
    EXPECT_FALSE(Ctrl().BlessingBag);
    // The level is changed before the notification goes out, so that whoever hears it finds the
    // new level in the record.
    Hall().Level = 5;
    SendNotification(EXHIBITION_LEVEL_UP);
    Play("wait 11.5");
    ASSERT_TRUE(Ctrl().BlessingBag);

    // With the first bag gone, even another level-up must not bring the next one early. The checks
    // lie one second before and one second after the configured cooling time.
    Ctrl().BlessingBag->Destroy();
    SendNotification(EXHIBITION_LEVEL_UP);
    SendNotification(BLESSINGBAG_SPAWN);
    driver.Wait(ConfigInt(Const::KEY_BLESSING_TIME) - 1);
    EXPECT_FALSE(Ctrl().BlessingBag);
    Play("wait 2");
    EXPECT_TRUE(Ctrl().BlessingBag);
}

} // namespace
} // namespace Quorvane

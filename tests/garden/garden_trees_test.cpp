/*
 * Checks the garden's trees and the birds on them at two depths. The first group builds a bare
 * garden of two slots over small tables of its own, writes records straight into the hall's save,
 * and calls the controller and helpers directly. The second runs the whole game by script, with
 * the save's garden put in place before the hall opens, and looks at windows and labels. In both,
 * trees and birds are records in the save, and the scene follows them through notifications, so a
 * test that changes a record by hand also sends the matching one. Growth and the daily reset go by
 * the wall clock, which the tests set.
 */
#include "foundation/const.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/birds/bird_calling.h"
#include "garden/trees/tree_label.h"
#include "garden/trees/tree_rows.h"
#include "garden/trees/tree_speed_up.h"
#include "garden/trees/villa_item_ctrl.h"
#include "garden/villa_lib_ctrl.h"
#include "garden/villa_lib_proxy.h"
#include "garden/windows/villa_growing_detail_window.h"
#include "hall/bots/sweep_bot_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

/// Two kinds of tree; the first attracts a magpie at level 1 and an oriole at level 2, the second the magpie at
/// level 2. Birds of bonus kind 2 give 5 and 7 gold, the swallow gives bots 120 seconds.
class GardenModel : public SaveTest {
protected:
    // Loads the rows and sets the clock before any component exists. The slots are named for the
    // tree kinds 1 and 2, and each has its effect nodes before its controller is added. Startup is
    // left to the tests, so that they can put their trees and birds in the save first.
    GardenModel() {
        LoadRows<PVillaFairyTree>(
            R"([{"id": 1, "name": "桃", "condition": 1}, {"id": 2, "name": "桂", "condition": 5}])");
        LoadRows<PVillaFairyTreeLevel>(R"([
            {"id": 11, "fairy_tree": 1, "level": 1, "ruiniao_Id": 1, "currency_type": 100001, "upgrade_price": 100, "icon": "T11", "grow_time": 10, "speed_detail": "100004:0:3-100005:20:2"},
            {"id": 12, "fairy_tree": 1, "level": 2, "ruiniao_Id": 2, "currency_type": 100005, "upgrade_price": 30, "icon": "T12", "grow_time": 60, "speed_detail": "100004:0:3"},
            {"id": 13, "fairy_tree": 1, "level": 3, "ruiniao_Id": 0, "currency_type": 100005, "upgrade_price": 90, "icon": "T13"},
            {"id": 21, "fairy_tree": 2, "level": 1, "ruiniao_Id": 0, "currency_type": 100001, "upgrade_price": 500, "icon": "T21", "grow_time": 20, "speed_detail": "100004:0:3"},
            {"id": 22, "fairy_tree": 2, "level": 2, "ruiniao_Id": 1, "currency_type": 100005, "upgrade_price": 40, "icon": "T22"}])");
        LoadRows<PVillaRuiniao>(R"([
            {"id": 1, "name": "喜鹊", "attribute_type": 2, "attribute_count": 5, "occurrence_weight": 1},
            {"id": 2, "name": "黄鹂", "attribute_type": 2, "attribute_count": 7, "occurrence_weight": 1},
            {"id": 3, "name": "燕子", "attribute_type": 5, "attribute_count": 120, "occurrence_weight": 1}])");
        SetChance(99);
        SetNow("2027-03-01 10:00");
        const Ref<Node> root = Node::Create("VillaLib");
        for (const int kind : {1, 2}) {
            const Ref<Node> slot = Node::Create("Slot_" + std::to_string(kind), root);
            Node::Create("LevelUpEffect", slot)->SetActive(false);
            Node::Create("IdleEffect", slot)->SetActive(false);
            slot->AddComponent<VillaItemCtrl>();
        }
        ctrl = root->AddComponent<VillaLibCtrl>();
    }

    // Replaces the config rows, so it can be called again in the middle of a test. The tests use
    // 99 for a roll that gives every tree with birds one of them, and -1 for a roll that gives
    // none. A speed-up is worth 15 minutes either way.
    static void SetChance(int percent) {
        LoadRows<PConfig>(R"([{"id": 1, "key": "ProbabilityOfAuspiciousBird", "value": ")" + std::to_string(percent) +
                          R"("}, {"id": 2, "key": "AccelerationTimeOfTree", "value": "15"}])");
    }

    // The save and the caller share the record, so a later change through the returned pointer is
    // a change to the save. The level's row id and the level are given separately and must agree:
    // row 12 goes with kind 1 at level 2.
    static std::shared_ptr<UVillaTree> Plant(int kind, int levelId, int level, int status) {
        auto tree = std::make_shared<UVillaTree>();
        tree->Id = levelId;
        tree->ProtoId = kind;
        tree->Level = level;
        tree->Status = status;
        Hall().Villa.VillaTreeList.push_back(tree);
        return tree;
    }

    // The same kind of bird may have a record on more than one tree, so a record is known by bird
    // and tree together. Camer and New keep their defaults unless the test sets them.
    static std::shared_ptr<UVillaBird> Seat(int bird, int kind, int state) {
        auto record = std::make_shared<UVillaBird>();
        record->Id = bird;
        record->TreeProtoId = kind;
        record->State = state;
        Hall().Villa.VillaBirdList.push_back(record);
        return record;
    }

    static int Gold() { return VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kCoinGold); }

    Ref<VillaLibCtrl> ctrl;
};

TEST_F(GardenModel, BonusesSumOverTreesAndEachBirdCountsOnceWhileItSits) {
    // Today's day number keeps Startup from treating this as a new day and rolling the birds
    // afresh.
    Hall().Villa.LastLoginDay = DateTime::Now().DayOfYear();
    Plant(1, 11, 1, UVillaTree::kIdle);
    Plant(2, 22, 2, UVillaTree::kFullGrown);
    const auto oriole = Seat(2, 1, UVillaBird::kPresent);
    const auto magpie = Seat(1, 2, UVillaBird::kPresent);
    ctrl->Startup();
    // The oriole's 7 on the first tree and the magpie's 5 on the second make 12.
    EXPECT_EQ(Gold(), 12);
    EXPECT_EQ(VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kSweeperSeconds), 0);

    // A slot that added its bird again at each refresh would give 19 here.
    ctrl->UpdateBirdJades(*FindRow<PVillaFairyTree>(1));
    EXPECT_EQ(Gold(), 12) << "a refresh of the same bird";

    // The record alone changes nothing in the sum; the slot acts when it is told. It then takes
    // off the oriole's 7 and leaves the magpie's 5.
    oriole->State = UVillaBird::kAbsent;
    SendNotification(VILLA_BIRD_STATE_CHANGED, FindRow<PVillaFairyTree>(1));
    EXPECT_EQ(Gold(), 5) << "a bird that has flown";
    oriole->State = UVillaBird::kPresent;
    SendNotification(VILLA_BIRD_STATE_CHANGED, FindRow<PVillaFairyTree>(1));
    EXPECT_EQ(Gold(), 12) << "and has come back";
    static_cast<void>(magpie);
}

TEST_F(GardenModel, ABirdCallTakesTheBirdPresentAtTheCallNotTheOneFirstSeen) {
    Hall().Villa.LastLoginDay = DateTime::Now().DayOfYear();
    Plant(1, 12, 2, UVillaTree::kIdle);
    const auto magpie = Seat(1, 1, UVillaBird::kPresent);
    const auto oriole = Seat(2, 1, UVillaBird::kAbsent);
    ctrl->Startup();
    ASSERT_EQ(Gold(), 5);

    // The window saw the magpie; midnight has brought the oriole since.
    magpie->State = UVillaBird::kAbsent;
    oriole->State = UVillaBird::kPresent;
    // The magpie's 5 is taken off by hand before the slot is told, so the sum goes from 5 to 0 and
    // then to the oriole's 7.
    VillaLibProxy::Instance().AddBirdAttri(PVillaRuiniao::kCoinGold, -5);
    SendNotification(VILLA_BIRD_STATE_CHANGED, FindRow<PVillaFairyTree>(1));
    ASSERT_EQ(Gold(), 7);

    // The oriole is the one present now, so the magpie is called in its place: 7 less 7 plus 5 is
    // 5. Had the call gone by the magpie seen first, the sum or the states would come out
    // otherwise.
    CallAnotherBird(1);
    EXPECT_EQ(magpie->State, UVillaBird::kPresent);
    EXPECT_EQ(oriole->State, UVillaBird::kAbsent);
    EXPECT_EQ(Gold(), 5) << "only the called bird counts";
    EXPECT_EQ(CallAnotherBird(2), nullptr) << "a tree without birds";
}

TEST_F(GardenModel, GrowthEndsOnTheWallClockAndALevelWithABirdSeatsItBeforeTelling) {
    Hall().Villa.LastLoginDay = DateTime::Now().DayOfYear();
    const auto tree = Plant(1, 11, 1, UVillaTree::kGrowing);
    tree->GrowthEndTime = DateTime::Now().UnixSeconds() + 1;
    Seat(3, 2, UVillaBird::kAbsent)->Camer = 0; // Another tree's record of another kind.
    ctrl->Startup();
    // Opened after Startup, so that it holds only the notifications that the growth itself sends.
    NotificationLog log({VILLA_TREE_CHANGED});
    Frames(1);
    EXPECT_EQ(tree->Level, 1);

    // Moves the wall clock to the very second at which the growth ends; reaching the end is
    // enough, passing it is not needed.
    Service<Clock>().SetWall(DateTime::Now().AddSeconds(1), 1);
    Frames(1);
    EXPECT_EQ(tree->Level, 2);
    EXPECT_EQ(tree->Id, 12);
    EXPECT_EQ(tree->Status, UVillaTree::kIdle);
    ASSERT_EQ(log.ids.size(), 1u);
    // Row 12, for level 2, names bird 2, so the level adds a record at the end of the list. The
    // swallow seated above belongs to the other tree and does not count as this tree's bird.
    const auto oriole = Hall().Villa.VillaBirdList.back();
    EXPECT_EQ(oriole->State, UVillaBird::kPresent) << "the tree had no bird";
    EXPECT_EQ(oriole->New, 1);
    // The slot reads the seated bird when it hears of the new level. If the bird were seated after
    // the telling, the sum would still be 0.
    EXPECT_EQ(Gold(), 7) << "its slot found it when told of the level";

    // The second growth ends at once and leads to level 3, whose row names no bird. With no row
    // for a level 4, the tree is full grown instead of idle.
    tree->Status = UVillaTree::kGrowing;
    tree->GrowthEndTime = DateTime::Now().UnixSeconds();
    Frames(1);
    EXPECT_EQ(tree->Level, 3);
    EXPECT_EQ(tree->Status, UVillaTree::kFullGrown) << "no row for level 4";
}

TEST_F(GardenModel, AKindMetOnAnotherTreeKeepsItsBadgeAndAtlasFlags) {
    const auto first = Seat(1, 1, UVillaBird::kPresent);
    first->Camer = 0;
    first->New = 0;
    Seat(3, 2, UVillaBird::kPresent);
    // Row 22 is the second tree at level 2 and names the magpie, which the first tree already has.
    // The new record takes its Camer and New from that one, both 0, so a known kind is not
    // announced again.
    VillaLibProxy::Instance().NewVillaBird(22);
    const auto second = Hall().Villa.VillaBirdList.back();
    EXPECT_EQ(second->TreeProtoId, 2);
    EXPECT_EQ(second->State, UVillaBird::kAbsent) << "its tree has a bird already";
    EXPECT_EQ(second->Camer, 0);
    EXPECT_EQ(second->New, 0);
    // Repeating row 22 finds its record already there, and row 13 has bird id 0, so the list stays
    // at the two seated records and the one added.
    VillaLibProxy::Instance().NewVillaBird(22);
    VillaLibProxy::Instance().NewVillaBird(13);
    EXPECT_EQ(Hall().Villa.VillaBirdList.size(), 3u) << "no second record, and none for a level without a bird";
}

TEST_F(GardenModel, EachNewDayClearsTheSpeedUpsAndRollsTheBirdsOnce) {
    const auto tree = Plant(1, 12, 2, UVillaTree::kIdle);
    // LastLoginDay is not set here, unlike in the other tests, so Startup sees a new day and must
    // bring these 3 uses back to 0.
    TimesOf(*tree, 0)->Times = 3;
    const auto magpie = Seat(1, 1, UVillaBird::kPresent);
    const auto oriole = Seat(2, 1, UVillaBird::kAbsent);
    ctrl->Startup();
    EXPECT_EQ(Hall().Villa.LastLoginDay, DateTime::Now().DayOfYear());
    EXPECT_EQ(tree->SpeedTimes[0]->Times, 0);
    EXPECT_EQ(magpie->State + oriole->State, 1) << "at 99 every tree with birds has one";
    // Either bird may be rolled, as their weights are equal, so the expected sum follows whichever
    // is present.
    EXPECT_EQ(Gold(), magpie->State ? 5 : 7);

    TimesOf(*tree, 0)->Times = 2;
    // Run again on the same day, the reset must leave the count alone, or each call would hand out
    // fresh speed-ups.
    ctrl->DataInitial();
    EXPECT_EQ(tree->SpeedTimes[0]->Times, 2) << "the same day";

    // Midnight while playing, at the turn of the year too.
    SetChance(-1);
    SetNow("2027-12-31 23:59:59");
    Frames(1);
    // The day number falls from 365 to 1 here, so the check has to be for a different day and not
    // for a later one.
    SetNow("2028-01-01 00:00:01");
    Frames(1);
    EXPECT_EQ(Hall().Villa.LastLoginDay, 1);
    EXPECT_EQ(tree->SpeedTimes[0]->Times, 0);
    EXPECT_EQ(magpie->State + oriole->State, 0);
    EXPECT_EQ(Gold(), 0) << "a tree that gets no bird stops counting its former one";
}

TEST_F(GardenModel, ASpeedUpTakesItsMinutesOffOnlyWhileGrowingAndAlwaysMarksTheSave) {
    const auto tree = Plant(1, 11, 1, UVillaTree::kIdle);
    // The tree is idle, so the call refuses and leaves no record of a use behind.
    EXPECT_FALSE(SpeedTreeUp(*tree, 0, kCurrencyVideo, 0, 300)) << "a video that ends after the growth";
    EXPECT_TRUE(tree->SpeedTimes.empty());

    tree->Status = UVillaTree::kGrowing;
    // The growth has 600 seconds left and the speed-up takes off 900, so the end lands 300 seconds
    // in the past. It is not clipped to the present.
    const int64_t end = DateTime::Now().UnixSeconds() + 10 * 60;
    tree->GrowthEndTime = end;
    ASSERT_TRUE(SpeedTreeUp(*tree, 0, kCurrencyVideo, 0, 300));
    EXPECT_TRUE(UserManager::Instance().HasUnwrittenChanges()) << "a video pays nothing, yet the save must be written";
    EXPECT_EQ(tree->GrowthEndTime, end - 15 * 60);
    // The last argument, 300, is the wait in seconds before the next video.
    EXPECT_NEAR(SecondsUntil(tree->SpeedAdvTimeEnd), 300, 1);
    EXPECT_EQ(TimesOf(*tree, 0)->Times, 1);
    Frames(1);
    EXPECT_EQ(tree->Level, 2) << "an end moved into the past completes at the next frame";
}

// Loads no rows of its own, so ids here stand for other rows than in GardenModel: the swallow is
// bird 4 here and bird 3 there.
class GardenInTheGame : public GameTest {
protected:
    /// A save whose garden was reset today, so that the birds stay as they are written.
    void Boot(std::string_view trees, std::string_view birds) {
        // The save must exist before its fields can be put, and the hall is opened by the test
        // afterwards, so that it starts with these trees and birds.
        Play("boot");
        Play(fmt::format(
            "put CurrentExhibition.Villa.LastLoginDay {}\n put CurrentExhibition.Villa.VillaTreeList \"{}\"\n"
            "put CurrentExhibition.Villa.VillaBirdList \"{}\"",
            DateTime::Now().DayOfYear(), trees, birds));
    }
};

TEST_F(GardenInTheGame, ASweeperPlacedAtStartUpWorksTheSwallowsSecondsFromItsFirstRound) {
    Boot("[{'Id':24,'ProtoId':2,'Level':4,'Status':3}]", "[{'Id':4,'TreeProtoId':2,'State':1,'Camer':0,'New':0}]");
    // The bot is in the save before the hall opens, so it is made during start-up. The birds'
    // bonuses must be summed by then, or its first round would last only the configured time.
    Play("furnish 3 1\n put CurrentExhibition.SweepBotNum 1\n hall");
    const PVillaRuiniao& swallow = *FindRow<PVillaRuiniao>(4);
    ASSERT_EQ(swallow.attribute_type, PVillaRuiniao::kSweeperSeconds);
    const Ref<SweepBotCtrl> bot = ExhibitionCtrl::Instance().SweepBotList.at(0);
    EXPECT_EQ(bot->maxWorkTime, ConfigInt(Const::KEY_MAX_SWEEP_BOT_WORK_TIME) + swallow.attribute_count);
}

TEST_F(GardenInTheGame, ATreeIsBoughtOnceWithEnoughStarsAndTheGuidesFreeTreePaysNothing) {
    Boot("[]", "[]");
    Play("furnish 1 1\n put CurrentExhibition.Gold 100000\n hall");
    // The window opens first and is then told by notification which tree to show, so the order of
    // the two calls matters.
    const auto openFor = [&](int kind) {
        UIManager::Instance().OpenWndBy(Wnd::VillaDetail);
        SendNotification(VILLA_OPEN_DETAIL, FindRow<PVillaFairyTree>(kind));
        Play("wait 0.1");
    };
    const PVillaFairyTree& pine = *FindRow<PVillaFairyTree>(3);
    ASSERT_LT(Hall().GetStars(), pine.condition);
    openFor(3);
    Play(fmt::format(
        "expect-shown VillaDetailWnd/Root/m_Btn/m_Star\n expect-text VillaDetailWnd/Root/m_Btn/m_Star/m_StarText "
        "{}颗星解锁",
        pine.condition));
    EXPECT_FALSE(UIHelper::Get<Button>(UIManager::Instance().FindWnd(Wnd::VillaDetail), "Root/m_Btn")->interactable);
    Play("tap VillaDetailWnd/Root/m_CloseBtn\n until-gone VillaDetailWnd");

    const PVillaFairyTreeLevel& peach = *LevelRowOf(1, 1);
    openFor(1);
    // Turns the open offer into the guide's free one, which the price text of 0 confirms before
    // the purchase.
    SendNotification(VILLA_BUYTREE_BEGINNER);
    Play("expect-text VillaDetailWnd/Root/m_Btn/goldBg/m_goldText 0");
    const int gold = Hall().Gold;
    // The second tap must not add another tree; the list is checked for exactly one.
    Play("double-tap VillaDetailWnd/Root/m_Btn\n wait 0.1");
    EXPECT_EQ(Hall().Gold, gold) << "free, and bought once";
    ASSERT_EQ(Hall().Villa.VillaTreeList.size(), 1u);
    EXPECT_EQ(Hall().Villa.VillaTreeList[0]->Id, peach.id);
    EXPECT_EQ(Hall().Villa.VillaTreeList[0]->Status, UVillaTree::kIdle);
    EXPECT_TRUE(UserManager::Instance().HasUnwrittenChanges());
    Play("expect-hidden VillaDetailWnd\n expect-shown VillaLib/Slot_1/" + peach.icon);
    // The restart reads the save from storage again, which shows that the purchase was written and
    // not just held in memory.
    Play("restart\n hall\n expect CurrentExhibition.Villa.VillaTreeList.count 1");
}

TEST_F(GardenInTheGame, CountdownsCutTheFractionOfASecondSoNoneReadsSixtySeconds) {
    Boot("[{'Id':11,'ProtoId':1,'Level':1,'Status':2,'GrowthEndTime':4102444800}]", "[]");
    // The end time lies decades ahead, so the tree is sure to be growing while the window opens.
    Play(
        "put CurrentExhibition.Level 9\n hall\n tap ExhibitionWnd/m_VillaLibBtn\n until VillaLibWnd\n"
        " until-gone TransitionPanel\n reveal VillaLib/Slot_1\n tap VillaLib/Slot_1\n until VillaGrowingDetailWnd");
    const int64_t second = DateTime::Now().UnixSeconds() + 10;
    // The clock stands 0.4 seconds past a whole second, so 120 seconds later is 119.6 away. Cut,
    // that is 119, or 01:59; rounding the seconds part of 59.6 would read 60. The short wait below
    // stays within the same second.
    Service<Clock>().SetWall(DateTime::FromUnixSeconds(second).AddSeconds(0.4), 1);
    const std::shared_ptr<UVillaTree> tree = TreeOf(1);
    tree->SpeedAdvTimeEnd = second + 120;
    tree->GrowthEndTime = second + 120;
    Play(
        "wait 0.05\n"
        "expect-text "
        "VillaGrowingDetailWnd/Root/m_Detail/m_ScrollView/Viewport/Content/#0/m_SpeedButton/m_SpeedAdv/m_Time 01:59\n"
        "expect-text VillaGrowingDetailWnd/Root/m_Detail/m_GrowingProgress/m_ProgressText 1分59秒");
}

// The remaining-time text of a span that has run out is negative; the growth ends first, so no countdown reads it.
TEST_F(GardenInTheGame, AGrowthThatRanOutWhileAwayEndsBeforeItsCountdownsReadIt) {
    Boot("[{'Id':11,'ProtoId':1,'Level':1,'Status':2,'GrowthEndTime':4102444800}]", "[]");
    Play(
        "put CurrentExhibition.Level 9\n hall\n tap ExhibitionWnd/m_VillaLibBtn\n until VillaLibWnd\n"
        " until-gone TransitionPanel\n reveal VillaLib/Slot_1\n tap VillaLib/Slot_1\n until VillaGrowingDetailWnd");
    const Ref<Node> label = UIManager::Instance().FindWnd(Wnd::VillaLib)->Find("SceneUI/m_ItemList")->Child(0);
    const Ref<Text> labelTime = label->Find<Text>("m_growing/m_growingText");
    const Ref<Text> windowTime = UIManager::Instance()
                                     .FindWnd(Wnd::VillaGrowingDetail)
                                     ->Find<Text>("Root/m_Detail/m_GrowingProgress/m_ProgressText");
    // Shows that the label was counting down in days before the end is moved, so the later check
    // is not met by a text that was never written.
    ASSERT_THAT(labelTime->GetText(), testing::HasSubstr("天"));

    // An hour in the past would give a negative remaining time if a countdown read it before the
    // growth was completed.
    TreeOf(1)->GrowthEndTime = DateTime::Now().UnixSeconds() - 3600;
    Play("wait 0.05");
    EXPECT_EQ(TreeOf(1)->Level, 2);
    for (const Ref<Text>& time : {labelTime, windowTime})
        EXPECT_THAT(time->GetText(), testing::Not(testing::HasSubstr("-")));
}

TEST_F(GardenInTheGame, EachTreeLabelShowsItsTreesStateAndNoneRemainsAtTheLastLevel) {
    Boot(
        "[{'Id':21,'ProtoId':2,'Level':1,'Status':1},{'Id':31,'ProtoId':3,'Level':1,'Status':2,'GrowthEndTime':"
        "4102444800}]",
        "[]");
    // The first tree has no record and too few stars, the second is idle and the third is growing,
    // so the three labels show three different states at once.
    Play(
        "put CurrentExhibition.Level 9\n hall\n tap ExhibitionWnd/m_VillaLibBtn\n until VillaLibWnd\n"
        " until-gone TransitionPanel");
    const PVillaFairyTree& peach = *FindRow<PVillaFairyTree>(1);
    ASSERT_LT(Hall().GetStars(), peach.condition);
    Play(fmt::format(
        "expect-shown VillaLibWnd/m_ItemList/#0/m_lock\n expect-hidden VillaLibWnd/m_ItemList/#0/m_plus\n"
        " expect-text VillaLibWnd/m_ItemList/#0/m_starText {}\n"
        " expect-shown VillaLibWnd/m_ItemList/#1/m_UpText\n expect-hidden VillaLibWnd/m_ItemList/#1/m_growing\n"
        " expect-shown VillaLibWnd/m_ItemList/#2/m_growing\n expect-text VillaLibWnd/m_ItemList/#2/m_growingText *天*",
        peach.condition));

    const Ref<Node> pineLabel = UIManager::Instance().FindWnd(Wnd::VillaLib)->Find("SceneUI/m_ItemList")->Child(2);
    TreeOf(3)->Status = UVillaTree::kFullGrown;
    // Names the second tree although the third one's record changed. The third label must ignore
    // it and go on showing the growth until its own tree is named.
    SendNotification(VILLA_TREE_CHANGED, FindRow<PVillaFairyTree>(2));
    Play("wait 0.2\n expect-shown VillaLibWnd/m_ItemList/#2/m_growing");
    SendNotification(VILLA_TREE_CHANGED, FindRow<PVillaFairyTree>(3));
    Play("expect-hidden VillaLibWnd/m_ItemList/#2/m_growing\n expect-hidden VillaLibWnd/m_ItemList/#2/m_UpText");
    EXPECT_TRUE(pineLabel->GetComponent<UI_VillaItemCtrl>()) << "it goes a tenth of a second later";
    Play("wait 0.2");
    // Only the label's component is gone by now. Its node stays in the list, so the positions by
    // which the other labels are found do not shift.
    EXPECT_FALSE(pineLabel->GetComponent<UI_VillaItemCtrl>());
    EXPECT_TRUE(pineLabel->IsActive()) << "an empty label stays until the window closes";
}

TEST_F(GardenInTheGame, TheAtlasCountsABirdGreetedOnAnyTreeWhileItsPageJudgesByItsFirstRecord) {
    // The same bird has a record on each tree. Only the second has Camer 0, which makes the atlas
    // show the bird, while the detail page goes by the first record, with Camer 1, and shows no
    // data. Opening that page clears New on both records; if one were left, the red point in the
    // garden would stay.
    Boot("[{'Id':11,'ProtoId':1,'Level':1,'Status':1},{'Id':22,'ProtoId':2,'Level':2,'Status':1}]",
         "[{'Id':1,'TreeProtoId':1,'State':0,'Camer':1,'New':1},{'Id':1,'TreeProtoId':2,'State':0,'Camer':0,'New':1}]");
    Play(
        "put CurrentExhibition.Level 9\n hall\n tap ExhibitionWnd/m_VillaLibBtn\n until VillaLibWnd\n"
        " until-gone TransitionPanel\n expect-shown VillaLibWnd/m_ObRedpoint\n tap VillaLibWnd/m_CollectAtlasBtn\n"
        " until VillaBirdAtlasWnd\n expect-shown VillaBirdAtlasWnd/m_ScrollView/Viewport/Content/#0/m_BirdData\n"
        " expect-shown VillaBirdAtlasWnd/m_ScrollView/Viewport/Content/#0/m_newImage\n"
        " tap VillaBirdAtlasWnd/m_ScrollView/Viewport/Content/#0/m_Button\n until VillaBirdDetailWnd\n"
        " expect-shown VillaBirdDetailWnd/m_NoBirdData\n expect-hidden VillaBirdDetailWnd/m_BirdData\n"
        " expect-text VillaBirdDetailWnd/m_ScrollView/Viewport/Content/#0/m_text 每次收取金币多得10枚\n"
        " expect CurrentExhibition.Villa.VillaBirdList.0.New 0\n expect CurrentExhibition.Villa.VillaBirdList.1.New 0\n"
        " expect-hidden VillaLibWnd/m_ObRedpoint");
    const Ref<ScrollView> lines =
        UIManager::Instance().FindWnd(Wnd::VillaBirdDetail)->Find<ScrollView>("Root/m_ScrollView");
    EXPECT_EQ(lines->content->GetNode().ChildCount(), 1u) << "a bonus without a separator is one line";
}

} // namespace
} // namespace Quorvane

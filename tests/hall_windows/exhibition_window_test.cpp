/*
 * Plays the hall window through scripted steps and checks what stands on the screen and in the
 * player's records. The tests mix steps given to Play with direct writes to the records of Hall()
 * and Player(). A direct write is followed by a notification, by Reopen, or by the step that first
 * opens the hall, so that the window has an occasion to read it. Table rows changed in memory are
 * changed between "boot" and "hall" for the same reason. The last test opens no window and moves
 * the clock across the days of one gift instead.
 */
#include "drive/targets.h"
#include "foundation/records/calendar.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/main/entry_pop_ups.h"
#include "hall_windows/main/guide_page_window.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/desktop.h"
#include "platform/scene/template.h"
#include "platform/ui/slider.h"
#include "stone/records/stone_rows.h"
#include "support/content_test.h"
#include "support/game_test.h"
#include "support/save_test.h"
#include "support/window_logic.h"

namespace Quorvane {
namespace {

class HallWindow : public GameTest {
protected:
    // Closing comes first so that the window goes through its whole opening again. Tests use this
    // for state that is settled as the window opens, such as the table that a hint has chosen.
    static void Reopen() {
        UIManager::Instance().CloseWndBy(Wnd::Exhibition);
        UIManager::Instance().OpenWndBy(Wnd::Exhibition);
    }

    /// Every table for sale at that price, or for half of it and a video.
    static void PriceEveryTable(int currency, int price) {
        // The rows are handed out as const, so the cast edits the loaded table itself, and later
        // reads of these rows see the new price. A rate of 50 is a percentage: at a price of 1000
        // the video is offered from 500.
        for (const PExhibitionTable& row : Rows<PExhibitionTable>()) {
            auto& forSale = const_cast<PExhibitionTable&>(row);
            forSale.unlock_cost_type = currency;
            forSale.unlock_cost_count = price;
            forSale.adv_show_rate = 50;
        }
    }

    // The level is written before the notification goes out, so a listener that reads it back
    // finds the new one.
    static void SetLevel(int level) {
        Hall().Level = level;
        SendNotification(EXHIBITION_LEVEL_UP);
    }

    /// The ids of the tables that a hint stands over.
    std::vector<int> HintedTables() {
        // The frames run first so that positions are read after the window has had time to answer
        // the latest change.
        driver.Frames(2);
        std::vector<int> ids;
        for (const Ref<Node>& hint : Target("m_UpTextList").Children()) {
            for (const auto& table : ExhibitionCtrl::Instance().TableList) {
                // A hint is matched to its table by place: the two must lie less than one unit
                // apart on the screen. Controllers whose table is null are skipped. The ids come
                // out in the order of the hints, which the ElementsAre checks below depend on.
                if (table->table && glm::distance(ScreenPointOf(*hint), ScreenPointOf(*table->UpdateJade)) < 1)
                    ids.push_back(table->pTable->id);
            }
        }
        return ids;
    }
};

TEST_F(HallWindow, ButtonsAppearAtTheirLevelsAndTheHeaderKeepsAChosenName) {
    Play("hall");
    Player().Name = "小玉的展馆";
    const std::pair<const char*, const char*> buttons[] = {{"m_QuestBtn", Const::KEY_QUEST_UNLOCK_LEVEL},
                                                           {"m_Bigturntable", Const::KEY_BIGTURNTABLE_LEVEL}};
    // Each button is tried one level below its configured level and then exactly at it, so a
    // comparison that is off by one fails on one side or the other.
    for (const auto& [button, key] : buttons) {
        SetLevel(ConfigInt(key) - 1);
        EXPECT_FALSE(IsShown(FindTarget(button))) << button;
        SetLevel(ConfigInt(key));
        EXPECT_TRUE(IsShown(FindTarget(button))) << button;
    }
    Play("expect-text m_ExhibitName 小玉的展馆\nexpect-shown m_BigtRedpoint");

    // The red point was shown before this. Once the count reaches the configured number there is
    // nothing left to point at, and the refresh notification has to take it away.
    Player().BigturntableCount = ConfigInt(Const::KEY_BIGTURNTABLE_COUNT);
    SendNotification(BIGTUENTABLE_REFRESHED);
    Play("expect-hidden m_BigtRedpoint");
}

TEST_F(HallWindow, TheExperimentChoosesTheSpeedUp) {
    // Kind 0 shows one button and kind 1 the other, while kind 2 must show neither. The restart
    // before each setting keeps the previous kind's hall from being the one that is looked at.
    for (const int kind : {0, 1, 2}) {
        Play(fmt::format("restart\nset ab.visitor_speed={}\nhall", kind));
        EXPECT_EQ(IsShown(FindTarget("m_ASpeedUp")), kind == 0) << kind;
        EXPECT_EQ(IsShown(FindTarget("m_SpeedUp")), kind == 1) << kind;
    }
}

TEST_F(HallWindow, IsBuiltAgainFromATemplateReadOnce) {
    Play("hall");
    // A weak pointer keeps nothing alive, and the pointer that LoadBundle returns ends with this
    // statement. The check below therefore tells whether someone else still holds the template; a
    // shared pointer here would make it pass in any case.
    const std::weak_ptr<Template> read =
        BundleManager::Instance().LoadBundle<Template>("Single/Windows", Wnd::Exhibition);
    Reopen();
    Play("wait 0.1");
    // The clean-up that the window runs as it opens lets go of every template that nothing holds.
    EXPECT_FALSE(read.expired());
    EXPECT_TRUE(FindTarget("ExhibitionWnd/m_LevelUpBtn"));
}

TEST_F(HallWindow, TheGuidePageShowsItsBareScrollAndClosesInTheBooksPlace) {
    Play("hall");
    // No template carries the guide page, so it takes the book's logic away before the book first wakes.
    const Ref<Node> window = LoadWindowWithLogic<UI_ExhibitionGuideLogic>(driver, Wnd::ExhibitionBook);
    // The test stops here on null, because the window is dereferenced further down.
    ASSERT_TRUE(window);

    UIManager::Instance().OpenWndBy(Wnd::ExhibitionBook);
    Play("until-tappable ExhibitionBookWnd/m_CloseBtn\nexpect-shown ExhibitionBookWnd/m_ScrollView");
    EXPECT_TRUE(window->GetComponent<UI_ExhibitionGuideLogic>());
    EXPECT_FALSE(FindTarget("ExhibitionBookWnd/1")) << "the book's pages";
    Play("tap ExhibitionBookWnd/m_CloseBtn\nuntil-gone ExhibitionBookWnd");
    EXPECT_FALSE(UIManager::Instance().CheckWndOpened(Wnd::ExhibitionBook));
}

TEST_F(HallWindow, ALaterRoomHintsOnceAtItsLowestTableThatCanRise) {
    // At the starting level no table is hinted at, which gives the later lists an empty start.
    Play("boot\nfurnish 5 1\nhall");
    EXPECT_THAT(HintedTables(), testing::IsEmpty());

    // Raising table 11 before the level goes up takes it out of the choice, so the second hint
    // lands on 12.
    Hall().GetTableByProtoId(11)->Level = 2;
    SetLevel(Rows<PLevelExp>().back().level);
    EXPECT_THAT(HintedTables(), testing::ElementsAre(9, 12));

    // The hint over 12 stays although that table has now risen and the stars have changed, because
    // the choice is made once for an open window. Opening it again chooses anew: 9 stays and 12
    // gives way to 13.
    Hall().GetTableByProtoId(12)->Level = 3;
    SendNotification(STAR_CHANGED);
    EXPECT_THAT(HintedTables(), testing::ElementsAre(9, 12));
    Reopen();
    EXPECT_THAT(HintedTables(), testing::ElementsAre(9, 13));
}

TEST_F(HallWindow, DailyDiamondsArePaidOnceADayWhateverInterruptsTheirFlight) {
    // The first tap starts the flight, and the window is closed half a second into it. That must
    // pay nothing and must leave the diamonds there to be tapped again.
    Play("boot\nfurnish 1 4\nput CurrentExhibition.diamond 0\nhall\ntap m_ZhuanTextList/DiTu\nwait 0.5");
    Reopen();
    Play("wait 1\nexpect CurrentExhibition.diamond 0");

    // The second try taps twice and then leaves the game during the flight. The balance must be
    // one daily amount afterwards: 0 would mean that the payment was lost, and twice the amount
    // that both taps were paid.
    Play("double-tap m_ZhuanTextList/DiTu\nwait 0.3\naway 5\nwait 1");
    EXPECT_FALSE(FindTarget("m_ZhuanTextList/DiTu"));
    const int daily = GetRow<PBooth>(GetRow<PExhibitionTable>(1).booth_4).diamond_speed;
    EXPECT_EQ(Hall().diamond, daily);
    EXPECT_EQ(TextOf(Target("m_DiamondNum")), ToText(daily));

    // A restart on the same day must not bring the diamonds back. Being away for 86400 seconds,
    // which is 24 hours, reaches the next day, and they return.
    Play("restart\nhall");
    EXPECT_FALSE(FindTarget("m_ZhuanTextList/DiTu"));
    Play("away 86400\nexpect-shown m_ZhuanTextList/DiTu");
}

TEST_F(HallWindow, OnlyTheNextDoorHasASignAlsoWhenTwoRoomsOpenAtOnce) {
    Play("hall");
    // The stars are set to what room 3 asks, and both rooms open before a single frame runs, so
    // the door list has to cope with two changes at once.
    Hall().StarNum = GetRow<PExhibitionRoom>(3).unlock_require_star;
    Hall().UnlockRoom(GetRow<PExhibitionRoom>(2));
    Hall().UnlockRoom(GetRow<PExhibitionRoom>(3));
    driver.Frames(1);

    const int needed = GetRow<PExhibitionRoom>(4).unlock_require_star;
    EXPECT_EQ(std::ranges::count_if(Target("m_DoorList").Children(), IsShown), 1);
    // The slider stands 0.05 short of the true share: with 30 stars of 40 it would be 0.75 - 0.05
    // = 0.70. The cast matters, since dividing the whole numbers would give 0.
    EXPECT_FLOAT_EQ(Target("m_DoorList/#0/Slider").GetComponent<Slider>()->Value(),
                    float(Hall().StarNum) / needed - 0.05f);
    // The sign's tap opens the pop-up in two steps: the second is still hidden after 0.1 seconds
    // and shown 0.3 seconds later, and the confirm button is tapped after that.
    Play(fmt::format(R"(look -10 0
                        wait 0.1
                        tap m_DoorList/#0
                        expect-text m_XingXingNum {}
                        wait 0.1
                        expect-shown UnlockDoorCommWnd/Step01
                        expect-hidden UnlockDoorCommWnd/Step02
                        wait 0.3
                        expect-shown UnlockDoorCommWnd/Step02
                        tap UnlockDoorCommWnd/m_QueRenBtn
                        expect-hidden UnlockDoorCommWnd)",
                     needed));
}

TEST_F(HallWindow, TheScrollIgnoresTapsWhileItUnrollsAndClosesItselfLater) {
    Play("hall");
    const auto unroll = [] {
        // The window is opened before the notification is sent, so that it is there to hear which
        // room the scroll is for.
        UIManager::Instance().OpenWndBy(Wnd::DoorJuanZhou);
        SendNotification(OPEN_DOOR_END, Hall().RoomList[0]->Id);
    };
    unroll();
    // A tap after 0.6 seconds falls into the unrolling and must change nothing: the name is still
    // there 3 seconds later. Another 0.3 seconds on, about 3.9 in all, the scroll has closed
    // without a tap.
    Play(R"script(wait 0.6
            tap 540 400
            wait 3
            expect-text DoorJuanZhouWnd/m_Name 迎宾厅
            expect-shown VFX_SD_Fireworks_01(Clone)
            wait 0.3
            expect-hidden DoorJuanZhouWnd
            wait 3)script");
    unroll();
    // After 0.85 seconds the same tap closes the scroll at once, so the unrolling ends somewhere
    // between 0.6 and 0.85 seconds. The fireworks must be gone a second after the scroll.
    Play(R"(wait 0.85
            tap 540 400
            expect-hidden DoorJuanZhouWnd
            wait 1
            expect-hidden VFX_SD_Fireworks_01(Clone)
           )");
}

TEST_F(HallWindow, AVideoForATableSoldForDiamondsLeavesTheGold) {
    Play("boot\nfurnish 1 1\nput CurrentExhibition.Gold 999\nput CurrentExhibition.diamond 60");
    // Half of 100 is 50, so a balance of 60 is enough for the video but not for the full price.
    // The video takes all 60 diamonds, not just 50, and the gold must stay at 999.
    PriceEveryTable(Const::REWARD_ITEM_DIAMOND, 100);
    Play(R"(hall
            look 0 -6
            wait 0.1
            expect-hidden m_TableList/#0/Arrow
            tap m_TableList/#0/m_BuyAdvBut
            include stone/watch_video.steps
            expect CurrentExhibition.Gold 999
            expect CurrentExhibition.diamond 0
            expect CurrentExhibition.RoomList.1.TableList.count 1)");
}

TEST_F(HallWindow, AVideoThatEndsAfterItsTableHasGoneStillBuysIt) {
    Play("boot\nfurnish 1 1\nput CurrentExhibition.Gold 999");
    // The 999 gold lie one below the full price and well above the 500 from which the video is
    // offered.
    PriceEveryTable(Const::REWARD_ITEM_GOLD, 1000);
    Play("hall\nlook 0 -6\nwait 0.1\ntap m_TableList/#0/m_BuyAdvBut\nuntil PlaceholderVideoWnd");
    // While the video plays, the controllers whose table is null are destroyed, among them those
    // of tables still for sale. The purchase that follows the video must therefore work without
    // the controller that started it.
    std::erase_if(ExhibitionCtrl::Instance().TableList, [](const Ref<ExhibitionTableCtrl>& table) {
        if (table->table)
            return false;
        table->GetNode().Destroy();
        return true;
    });
    Play(R"(until-gone PlaceholderVideoWnd
            wait 0.3
            expect CurrentExhibition.Gold 0
            expect CurrentExhibition.RoomList.1.TableList.count 1)");
}

/// The hall as it would be on the phones of the one channel that may have a video platform.
class VideoPlatformChannel : public HallWindow {
protected:
    // Packs the channel's configuration again with another channel name, puts the resulting bundle
    // into this test's copy of the package and points the host at that copy. This happens in the
    // constructor, before the test body plays its first step.
    VideoPlatformChannel() {
        const std::string configs = Files::Read(SourceFolder() / "content/builtin/Channel/CorvixConfigs.json");
        SmallContent channel;
        // The replaced text must match the file letter for letter, the space after the colon
        // included; otherwise the channel would stay as it is.
        channel.MustPack({{"builtin/Channel/CorvixConfigs.json",
                           ReplaceAll(configs, R"("channel": "desktop")", R"("channel": "vapp")")}});
        package.Replace(kConfigsBundle, Files::Read(channel.options.output / kConfigsBundle));
        driver.Options().host.packagedFolder = package.Path();
    }

    static constexpr const char* kConfigsBundle = "builtin/channel/corvixconfigs.ab";
    // A member rather than a local, because the host's folder setting refers to it for the whole
    // test.
    PackageCopy package;
};

TEST_F(HallWindow, TheVideoPlatformButtonStaysHiddenOnAnyOtherChannel) {
    Play("hall");
    // The device now has the platform, so the channel alone is what keeps the button hidden.
    Service<RecordingDesktop>().hasVideoPlatform = true;
    Reopen();
    EXPECT_FALSE(IsShown(FindTarget("m_VappButton")));
}

TEST_F(VideoPlatformChannel, TheHallShowsItsButtonOnlyWhereTheDeviceHasOne) {
    // The channel is right but the device has no platform yet, which must hide the button too.
    // Both conditions have to hold before it can be tapped.
    Play("hall");
    EXPECT_FALSE(IsShown(FindTarget("m_VappButton")));
    Service<RecordingDesktop>().hasVideoPlatform = true;
    Reopen();
    Play("tap m_VappButton");
    EXPECT_EQ(Service<RecordingDesktop>().videoPlatformOpened, 1);
}

using Festivals = SaveTest;

TEST_F(Festivals, HaveARecordFromTheirFirstMidnightUntilTheirLastDayBegins) {
    const PSpecialGift gift{.id = 7, .time = "2027-02-01/2027-02-10"};
    NotificationLog ended{SPECIAL_GIFT_DES};
    // The rows are one story told in order. The endings add up over all rows, because the log
    // outlives the loop: the 1 in the last row means that no second ending was sent. The gift's
    // last date is exclusive, so the record is still there at 23:59 on the 9th and gone just after
    // midnight on the 10th.
    const struct {
        const char* now;
        size_t records;
        size_t endings;
    } days[] = {{"2027-01-31 23:59", 0, 0},
                {"2027-02-01 00:00", 1, 0},
                {"2027-02-09 23:59", 1, 0},
                {"2027-02-10 00:01", 0, 1},
                {"2027-02-11 00:00", 0, 1}};
    for (const auto& [now, records, endings] : days) {
        SetNow(now);
        // Called for its effect on the records and notifications; its answer is not used.
        EntryPopUps::IsInTheTime(gift);
        EXPECT_EQ(Hall().PSpecialGiftDate.size(), records) << now;
        EXPECT_EQ(ended.ids.size(), endings) << now;
    }
}

} // namespace
} // namespace Quorvane

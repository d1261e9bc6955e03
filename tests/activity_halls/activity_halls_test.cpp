/*
 * Tests the five-bull and tiger halls by playing scripted steps in the running game and then
 * checking the saved activities and the scene. The first fixture gives helpers to put jades on
 * tables, win a collection and count what a display shows. Templates over the hall's design let
 * one helper serve both halls. The second fixture also renders each frame, to check that windows
 * with camera pictures do not show a stale one and that cameras draw only when needed.
 */
#include <set>

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/countdown.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "stone/booth/booth_manager.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class ActivityHalls : public GameTest {
protected:
    void SetUp() override { Play("boot\nfurnish 4 1\nhall\nwait 2"); }

    /// Puts a table's own jade on it, and tells nobody.
    static void Fill(int tableId) {
        // The jade is built from the table's own row and replaces whatever lay there. Because the
        // hall is not told, a test can choose whether to report it with AddJadeToFightingActivity
        // or to leave it unreported.
        const auto& row = GetRow<PExhibitionTable>(tableId);
        const auto table = Hall().GetTableByProtoId(tableId);
        table->Level = 1;
        table->Jades = {std::make_shared<UExhibitionJade>(UExhibitionJade{ParseInt(row.jades), row.default_jade_icon})};
    }

    template <class Design>
    static void Win(const ActivityRow& row) {
        // Callers start the activity with FightActivity first, since the jades are added to the
        // one being fought. Each table is filled before it is reported.
        for (const int table : TablesOf(row)) {
            Fill(table);
            Design::Room::Instance().AddJadeToFightingActivity(table);
        }
    }

    /// The slots of a display that show a jade, and the slots whose glitter is lit.
    static std::pair<size_t, size_t> JadesOnShow(const Node& holder, const ActivityRow& row) {
        std::pair<size_t, size_t> shown;
        // Hidden slots are included, so a jade counts as shown by its sprite alone, while lit
        // glitter also needs all its parents to be active.
        for (const Ref<SpriteRenderer>& slot :
             holder.Find(row.model)->FindAllInChildren<SpriteRenderer>(Inactive::Include)) {
            const Ref<Node> glitter = slot->GetNode().Find("VFX_COLLECT");
            // The glitter child is what tells a slot from the other sprites of the model. A slot
            // is empty while its sprite's name starts with "Vacant_".
            shown.first += glitter && !slot->sprite->name.starts_with("Vacant_");
            shown.second += glitter && glitter->IsActiveInScene();
        }
        return shown;
    }

    /// The room lights the glitter of each jade that it shows; the library only shows them.
    template <class Design>
    static void ExpectCompleteAndOnShow(const URoomActivity& activity, const ActivityRow& row) {
        SCOPED_TRACE(row.model);
        EXPECT_EQ(activity.Status, URoomActivity::kComplete);
        // Brings the display to this activity before anything is counted; otherwise glitter under
        // an inactive parent would count as unlit.
        DisplayChooser<Design>::ShowActivity(activity);
        const size_t jades = TablesOf(row).size();
        // A collection of 5 tables must give 5 jades and 5 lit glitters in the room, but 5 and 0
        // in the library.
        EXPECT_EQ(JadesOnShow(Design::Room::Instance().GetNode(), row), std::pair(jades, jades));
        EXPECT_EQ(JadesOnShow(Design::Library::Instance().GetActivityCtrlById(activity.Id)->GetNode(), row),
                  std::pair(jades, size_t{0}));
    }
};

TEST_F(ActivityHalls, EveryCollectionCanBeCompletedAndThenDrawsPayingVisitors) {
    // The baseline: without a completed collection no award appears, however long the hall is left
    // running. The awards expected below therefore come from the collections.
    Play("wait 60");
    EXPECT_EQ(WuNiuCtrl::Instance().AwardGoldTrans->ChildCount(), 0);

    for (const auto& row : Rows<PWuNiuRoomActivity>()) {
        const auto activity = Hall().WuNiuRoom.FindActivityByProtoId(row.id);
        // Activities are fought one after another, each completed before the next one starts.
        WuNiuLibProxy::Instance().FightActivity(activity);
        Win<FiveBullHall>(row);
        ExpectCompleteAndOnShow<FiveBullHall>(*activity, row);
    }
    for (const auto& row : Rows<PTigerActivity>()) {
        const auto activity = Hall().TigerRoom.FindActivityByProtoId(row.id);
        TigerLibProxy::Instance().FightActivity(*activity);
        Win<TigerHall>(row);
        ExpectCompleteAndOnShow<TigerHall>(*activity, row);
    }

    Play("until WuNiuRoom/AwardGoldTrans/#0 90\nuntil TigerRoom/AwardGoldTrans/#0 90");
    // The award must be there after a restart too, not only in the session that earned it.
    Play("restart\nhall");
    EXPECT_GT(WuNiuCtrl::Instance().AwardGoldTrans->ChildCount(), 0);
}

TEST_F(ActivityHalls, AJadeBoughtInTimeCountsAfterTheChallengeHasRunOut) {
    const auto activity = Hall().WuNiuRoom.ActivityList.front();
    WuNiuLibProxy::Instance().FightActivity(activity);
    BoothManager::Instance().FightingActivityId = activity->Id;
    // An end time far in the past makes the challenge run out at the next update, which the short
    // wait allows for.
    activity->FightEndTime = 1;
    Play("wait 0.1");
    ASSERT_EQ(activity->Status, URoomActivity::kCoolingDown);

    // The first row is taken to belong to the first activity in the list. One table is part of its
    // collection and the other belongs to the second row, so of the two reported jades only one
    // may count.
    const int ownTable = TablesOf(Rows<PWuNiuRoomActivity>()[0]).front();
    const int othersTable = TablesOf(Rows<PWuNiuRoomActivity>()[1]).front();
    for (const int table : {ownTable, othersTable}) {
        Fill(table);
        WuNiuCtrl::Instance().AddJadeToFightingActivity(table);
    }
    EXPECT_EQ(activity->Jades.size(), 1);
}

TEST_F(ActivityHalls, TheLibraryBooksAJadeThatTheSaveMissed) {
    const auto activity = Hall().WuNiuRoom.ActivityList.front();
    WuNiuLibProxy::Instance().FightActivity(activity);
    // Filled but not reported, so the activity does not know of the jade until the library is
    // opened.
    Fill(TablesOf(Rows<PWuNiuRoomActivity>()[0]).back());
    Play("tap ExhibitionWnd/m_WuNiuLibBtn\nuntil WuNiuLibWnd");
    EXPECT_EQ(activity->Jades.size(), 1);
}

TEST_F(ActivityHalls, ATigerStageThatEndsTwiceIsBookedOnce) {
    const auto activity = Hall().TigerRoom.ActivityList.front();
    const int table = TablesOf(Rows<PTigerActivity>()[0]).front();
    TigerLibProxy::Instance().FightActivity(*activity);
    Fill(table);
    TigerCtrl::Instance().AddJadeToFightingActivity(table);
    // The second report of the same table must leave the list as it is.
    TigerCtrl::Instance().AddJadeToFightingActivity(table);
    EXPECT_EQ(activity->Jades.size(), 1);
}

/// Every frame drawn, as in the game's window, with pictures loaded at once.
class ActivityHallsDrawn : public ActivityHalls {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 360;

    /// Draws frames, and expects each camera's picture that the window shows to be drawn in the frame that first
    /// shows it, so that it never shows an old one.
    void DrawWatching(std::string_view window, int frames) {
        // After each game step and draw, the window's camera pictures are collected. One that was
        // not on show in the frame before must have been drawn in this one; one that stays on show
        // may keep its old content.
        const UIManager& windows = UIManager::Instance();
        for (int frame = 0; frame < frames; ++frame) {
            driver.Frames(1);
            renderer.Draw(kWidth, kHeight);
            std::set<const Texture*> shown;
            const Ref<Node> node = windows.FindWnd(window);
            // A missing, hidden or still waiting window shows nothing, so its pictures count as
            // new when they next appear.
            if (node && node->IsActiveInScene() && !windows.WaitsForPictures(window)) {
                for (const Ref<RawImage>& picture : node->FindAllInChildren<RawImage>()) {
                    const auto target = std::dynamic_pointer_cast<RenderTexture>(picture->texture);
                    if (!target)
                        continue;
                    // Only pictures that a camera renders into are tracked; ordinary textures
                    // cannot go stale this way.
                    shown.insert(target.get());
                    EXPECT_TRUE(shownBefore_.contains(target.get()) || Drew(target))
                        << window << " shows an old picture in " << picture->GetNode().Name() << ", frame " << frame;
                }
            }
            shownBefore_ = std::move(shown);
        }
    }

    bool Drew(const std::shared_ptr<RenderTexture>& picture) const {
        // Looks at the cameras of the latest Draw only, so it must be asked before the next frame
        // is drawn.
        return std::ranges::any_of(renderer.CamerasDrawn(),
                                   [&](const Camera* camera) { return camera->target == picture; });
    }

    size_t PicturesDrawn() const {
        // Cameras without a target draw straight to the screen and are left out. This counts
        // cameras, while PicturesShown counts distinct pictures.
        return std::ranges::count_if(renderer.CamerasDrawn(),
                                     [](const Camera* camera) { return camera->target != nullptr; });
    }

    /// Those that the window showed in the last frame.
    size_t PicturesShown() const { return shownBefore_.size(); }

    OffscreenContext context{kWidth, kHeight};
    Renderer renderer;

private:
    // Kept between calls of DrawWatching, and used only to compare addresses.
    std::set<const Texture*> shownBefore_;
};

// The library's tags switch on the tiger room's camera and each slot's. Only those whose pictures a window shows draw.
TEST_F(ActivityHallsDrawn, TheTigerLibrarysCamerasDrawOnlyForTheActivitysWindow) {
    const TigerCtrl& room = TigerCtrl::Instance();
    const auto& slots = TigerLibCtrl::Instance().ActivityCtrlList;
    // The room's camera comes first, then the slots in list order, so index 2 stands for slots[1].
    const auto filming = [&] {
        std::vector<bool> on{room.rtCamera->IsEnabled()};
        for (const auto& slot : slots)
            on.push_back(slot->rtCamera->IsEnabled());
        return on;
    };
    Play("open TigerLibWnd");
    DrawWatching(Wnd::TigerLib, 10);
    EXPECT_EQ(filming(), std::vector<bool>({true, true, true}));
    // All three cameras are switched on, yet none draws, because no window shows their pictures.
    EXPECT_EQ(PicturesDrawn(), 0);

    // The second round checks that cameras stopped by closing the window start again when it is
    // reopened.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Play("tap TigerLib/Slot_Regalia/Table\nuntil TigerWnd");
        DrawWatching(Wnd::Tiger, 5);
        EXPECT_EQ(PicturesShown(), 2);
        EXPECT_EQ(PicturesDrawn(), 2);
        EXPECT_TRUE(Drew(room.CamRenderTexture));
        EXPECT_TRUE(Drew(slots[1]->CamRenderTexture));
        Play("tap TigerWnd/m_CloseBtn\nwait 0.5");
        // Watching the library in between also clears the remembered pictures, so the next opening
        // is checked from its first frame.
        DrawWatching(Wnd::TigerLib, 5);
        // The window had used the room's camera and that of slots[1]. The camera of slots[0] is
        // not its own and stays on.
        EXPECT_EQ(filming(), std::vector<bool>({false, true, false})) << "the window stops its own two";
        EXPECT_EQ(PicturesDrawn(), 0);
    }
}

// The window of a new jade films its slot for a moment, and shows the picture once the camera has stopped.
TEST_F(ActivityHallsDrawn, TheFiveBullWindowsShowTheirSlotsAsTheyAre) {
    Play(
        "tap ExhibitionWnd/m_WuNiuLibBtn\nuntil WuNiuLibWnd\nuntil-gone TransitionPanel\n"
        "tap WuNiuLib/Slot_Oxen/Table\nuntil WuNiuWnd");
    DrawWatching(Wnd::WuNiu, 5);
    EXPECT_EQ(PicturesShown(), 2);
    Play("tap WuNiuWnd/m_FightBtn\ndouble-tap WuNiuWnd/m_FightBtn\nuntil-gone TransitionPanel");
    DrawWatching(Wnd::WuNiu, 5);

    // The fight was started by taps, so the activity is looked up here instead of being taken from
    // the list.
    const auto activity = WuNiuCtrl::ActivityInPlay();
    ASSERT_TRUE(activity);
    const int table = TablesOf(GetRow<PWuNiuRoomActivity>(activity->ProtoId)).front();
    Fill(table);
    WuNiuCtrl::Instance().AddJadeToFightingActivity(table);
    UIManager::Instance().OpenWndBy(Wnd::WuNiuJadeVFX);
    SendNotification(WUNIU_OPEN_JADE_VFX, &GetRow<PExhibitionTable>(table));
    // Enough frames to go on after the camera has stopped. The picture has to be drawn when it
    // first appears; afterwards it passes because it was on show in the frame before.
    DrawWatching(Wnd::WuNiuJadeVFX, 30);
    EXPECT_EQ(PicturesShown(), 1);
}

// The prize of a won stage turns in its own camera's picture.
TEST_F(ActivityHallsDrawn, TheTigerStagesPrizeShowsAsItIs) {
    Play(
        "put CurrentExhibition.Gold 9000\nopen TigerLibWnd\ntap TigerLib/Slot_Tigers/Table\nuntil TigerWnd\n"
        "include activity_halls/enter_tiger_stage.steps\nuntil-tappable TigerGameWnd/m_btnHave\nguess right\n"
        "guess right\nuntil TigerResultWnd");
    // Both right guesses have been made by now, and the prize is the only camera picture in the
    // window.
    DrawWatching(Wnd::TigerResult, 10);
    EXPECT_EQ(PicturesShown(), 1);
}

// A larger unit is used only once its length is exceeded: 24 hours exactly stay "24时0分", while
// 25.5 hours become "1天1时" and lose the half hour. Fractions are cut towards zero, so 59.9 gives
// 59 and -0.5 gives 0, not -1. Negative times are not split into units, as -7200 shows.
TEST_F(ActivityHalls, ATimeOnABoundaryIsToldInTheSmallerUnitsAndAPastOneInNegativeSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {25.5 * 3600, "1天1时"}, {24 * 3600, "24时0分"}, {3600, "60分0秒"}, {60, "60秒"},
        {59.9, "59秒"},          {-0.5, "0秒"},          {-3, "-3秒"},      {-7200, "-7200秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GetRemainTimeStr(seconds), text);
}

} // namespace
} // namespace Quorvane

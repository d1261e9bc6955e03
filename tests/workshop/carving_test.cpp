/*
 * Plays the carving step of the workshop through the real game: styles are pulled from the list
 * onto the stone's face, moved, refused or taken off, and then cut into pieces that are polished
 * and sold. Finger gestures drive the window, and the tests read the outcome from its list of
 * placed styles, the scene, the price label and the gold in the save. Each test must first play
 * its way to the carving window, mostly through `Begin`.
 */
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/jade_price.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "stone/booth/booth_manager.h"
#include "support/game_test.h"
#include "workshop/carving/carve_style_ctrl.h"
#include "workshop/carving/carve_window.h"
#include "workshop/carving/pop_carve_style_window.h"
#include "workshop/polishing/polisher.h"

namespace Quorvane {
namespace {

constexpr std::string_view kExhibit = "CarveWnd/m_Exhibition";
constexpr std::string_view kCharm = "CarveWnd/m_CarveItem(Clone)#0";

class Carving : public GameTest {
protected:
    void Begin() { Play("hall\ninclude stone/to_workshop.steps\ninclude workshop/to_carving.steps"); }

    // Leaves the finger down with the style under it. The offset counts from the middle of the
    // stone, and a style that does not come out makes the command throw `DriveError`.
    void Hold(std::string_view entry, int x, int y) { Play(fmt::format("pull-style {} {} {}", entry, x, y)); }
    // The short wait after the release lets the window keep or drop the style before a test looks.
    void Lay(std::string_view entry, int x, int y) {
        Hold(entry, x, y);
        Play("release\nwait 0.1");
    }

    // The style travels `way`, not the finger, whose path is divided by the sensitivity to make up
    // for the difference. The finger stays down, so that a test can look at the colours before it
    // releases.
    void Carry(const CarveStyleCtrl& style, Vec2 way) {
        const Vec2 from = ScreenPointOf(style.GetNode());
        driver.Press(from);
        driver.MoveTo(from + way / CarveStyleCtrl::Sensitivity, 0.3);
        driver.Wait(0.1);
    }

    // The window's own list of styles. Comparing it with `StylesInScene` shows whether a refused
    // style has left a node behind.
    static const auto& Placed() { return Target("CarveWnd").GetComponent<UI_CarveLogic>()->CarveStyleList; }
    static size_t StylesInScene() { return World::Current().FindComponents<CarveStyleCtrl>().size(); }
    static bool IsRed(const CarveStyleCtrl& style) {
        return style.GetNode().FindInChildren<MeshRenderer>()->OwnMaterial().GetColor("Carve_Color") == kRed;
    }
    static int PriceOf(int jadeId) { return Util::GetJadePrice(GetRow<PSellPrice>(jadeId)); }
};

TEST_F(Carving, ANewStyleIsKeptOnlyWhereItIsFreeOnTheFace) {
    Begin();
    Lay(kExhibit, 0, 0);
    // Each refusal must leave only the exhibit, so the counts stay at 1 from round to round and no
    // round needs a cleanup.
    const struct {
        const char* where;
        int x, y;
    } refused[] = {{"on another style", 150, 0}, {"on the rim", 0, -290}, {"beside the stone", 0, 500}};
    for (const auto& [where, x, y] : refused) {
        Lay(kCharm, x, y);
        EXPECT_EQ(Placed().size(), 1) << where;
        EXPECT_EQ(StylesInScene(), 1) << where;
        EXPECT_FALSE(IsRed(*Placed()[0])) << where;
    }
    EXPECT_THROW(Hold(kExhibit, 0, 0), DriveError) << "a second exhibit";
}

TEST_F(Carving, ACrackRefusesAStyleAndSparesTheQuestion) {
    Play("hall\ninclude stone/to_workshop.steps");
    // Set before the carving steps run, so that the stone is already cracked when they open the
    // window; `Begin` would leave no room for this.
    BoothManager::Instance().CurrentUStone()->iCrackRate = 100;
    Play("include workshop/to_carving.steps");
    const Vec2 crack = ScreenPointOf(Target("Lower_Hull-Crack")) - ScreenPointOf(Target("Lower_Hull-Core"));
    // A point 100 pixels nearer the middle than the crack's node: a crack at (0, 300) would give
    // (0, 200). Its mirror image, (0, -200), lies on the sound side, where the same style is
    // accepted.
    const glm::ivec2 onItsTip = crack - glm::normalize(crack) * 100.0f;

    Lay(kCharm, onItsTip.x, onItsTip.y);
    EXPECT_TRUE(Placed().empty());
    Lay(kCharm, -onItsTip.x, -onItsTip.y);
    // No exhibit was laid, yet the polishing window opens without the question that an uncracked
    // stone would bring up.
    Play("tap CarveWnd/m_CarveBtn\nexpect-shown PolishIngWnd/m_ShouChuBtn");
}

TEST_F(Carving, APlacedStyleMovesBouncesBackOrIsTakenOff) {
    Begin();
    Lay(kCharm, -120, 0);
    Lay(kCharm, 120, 0);
    const CarveStyleCtrl& moved = *Placed()[1];
    Carry(moved, {0, 100});
    driver.Release();
    const Vec3 freeSpot = moved.GetNode().Position();
    EXPECT_GT(freeSpot.y, Placed()[0]->GetNode().Position().y + 0.02f);

    // From about (120, 100) this leads to (-80, 20), which overlaps the style at (-120, 0). Both
    // turn red while held, and the release sends the moved one back to its last free spot.
    Carry(moved, {-200, -80});
    EXPECT_TRUE(IsRed(moved) && IsRed(*Placed()[0]));
    Play("release\nwait 0.1");
    EXPECT_NEAR(glm::distance(moved.GetNode().Position(), freeSpot), 0, 1e-5);
    EXPECT_FALSE(IsRed(moved) || IsRed(*Placed()[0]));
    EXPECT_EQ(TextOf(Target("CarveWnd/m_txtGold")), std::to_string(2 * PriceOf(201)));

    // Ends far above the stone, where a placed style is removed instead of bouncing back, and its
    // price leaves the total.
    Carry(moved, {0, 450});
    Play("release\nwait 0.1");
    EXPECT_EQ(StylesInScene(), 1);
    EXPECT_EQ(TextOf(Target("CarveWnd/m_txtGold")), std::to_string(PriceOf(201)));
}

TEST_F(Carving, OnlyAUsableStyleDraggedUpwardsComesOut) {
    Begin();
    const Vec2 entry = TapPointOf(Target("CarveWnd/m_CarveItem(Clone)#1"));
    driver.Press(entry);
    // More sideways than upwards, so the list takes the gesture and scrolls. It keeps it even when
    // the finger then rises 700 pixels, and no style comes out.
    driver.MoveTo(entry + Vec2(-170, 100), 0.2);
    driver.MoveTo(entry + Vec2(-170, 800), 0.2);
    EXPECT_EQ(StylesInScene(), 0);
    EXPECT_LT(Target("CarveWnd/m_ScrollView_1").GetComponent<ScrollView>()->content->AnchoredPosition().x, 0);
    Play("release\ntap CarveWnd/m_Toggle_3\nexpect-hidden CarveWnd/m_ScrollView_1");
    EXPECT_THROW(Hold("CarveWnd/m_ScrollView_3/m_CarveItem(Clone)#0", 0, 0), DriveError);
}

TEST_F(Carving, WithoutTheExhibitItAsksFirstAndSellsOnce) {
    Begin();
    Play("tap CarveWnd/m_CarveBtn\nexpect-hidden PolishIngWnd\nexpect-hidden PopWindowWnd");
    Lay(kCharm, -100, 0);
    Lay(kCharm, 100, 0);
    // Worked out before the sale, so that a second payment from the double tap would show as a
    // difference.
    const int goldAfterSale = Hall().Gold + 2 * PriceOf(201);
    // Answering no returns to carving with the styles in place, so the button can be tapped again.
    // Without an exhibit there is nothing to polish for the hall, and the table stays at level 0.
    Play(R"(tap CarveWnd/m_CarveBtn
            tap PopWindowWnd/m_CarveNoBtn
            tap CarveWnd/m_CarveBtn
            tap PopWindowWnd/m_CarveYesBtn
            expect-hidden PolishIngWnd/m_PaoGuangBtn
            double-tap PolishIngWnd/m_ShouChuBtn
            until-gone PolishIngWnd
            expect CurrentExhibition.RoomList.0.TableList.0.Level 0)");
    EXPECT_EQ(Hall().Gold, goldAfterSale);
}

TEST_F(Carving, TheExhibitIsShownFirstAndPaidForOnceWithTheRest) {
    Begin();
    // The exhibit is laid between the two charms, so its first place in the list cannot come from
    // the order of laying.
    Lay(kCharm, 235, 0);
    Lay(kExhibit, 0, 0);
    Lay(kCharm, -235, 0);
    const int goldAfterSale = Hall().Gold + 2 * PriceOf(201) + PriceOf(101);
    Play("tap CarveWnd/m_CarveBtn");

    const std::vector<UJade>& pieces = Target("Polisher").GetComponent<PolisherV2>()->DataList();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_TRUE(pieces[0].IsExhibition);
    EXPECT_EQ(pieces[0].ExhibitionTableId, 1);
    EXPECT_THAT(pieces[0].Icon, testing::StartsWith("Bangle-A-"));
    EXPECT_LT(pieces[1].Id, pieces[2].Id);

    Play("double-tap PolishIngWnd/m_PaoGuangBtn\nwait 2");
    EXPECT_EQ(Hall().Gold, goldAfterSale);
}

TEST_F(Carving, ThePopUpDrawsTheTwoBestBadgesFromTheSheetOfTheStyles) {
    Begin();
    const struct {
        // Values 5 and 6 stand on either side of the border at which the badge moves to the
        // styles' sheet.
        int style, common;
        bool fromStyleSheet;
    } cases[] = {{205, 5, false}, {206, 6, true}, {212, 12, true}};
    for (const auto& [style, common, fromStyleSheet] : cases) {
        const Ref<Node> popUp = UIManager::Instance().OpenWndBy(Wnd::PopCarveStyle);
        popUp->GetComponent<UI_PopCarveStyleLogic>()->Enter(style, false, common);
        const auto badge = Target("PopCarveStyleWnd/m_CarveItem/Quality").GetComponent<Image>()->sprite;
        const auto picture = Target("PopCarveStyleWnd/m_CarveItem/StyleImg").GetComponent<Image>()->sprite;
        ASSERT_TRUE(badge && picture);
        // Compares the textures, not the pictures: two sprites cut from one sheet share the same
        // texture object.
        EXPECT_EQ(badge->texture == picture->texture, fromStyleSheet) << style;
        UIManager::Instance().CloseWndBy(Wnd::PopCarveStyle);
        Play("wait 0.1");
    }
}

} // namespace
} // namespace Quorvane

/*
 * Plays the guide's lessons in the running game and checks that its hints and rings leave the
 * words and buttons around them readable, and that the opening can be followed to its end and
 * started over. Scripts lead to a guide step and wait for it to settle, then the Expect helpers
 * measure. They use canvas rectangles for widgets of windows, and heights on the screen, turned
 * back into canvas units, for the stones and the rooms' names.
 */
#include <fmt/core.h>

#include "drive/targets.h"
#include "platform/render/screen.h"
#include "platform/scene/layout_rect.h"
#include "support/game_test.h"
#include "workshop/carving/carve_window.h"

namespace Quorvane {
namespace {

class GuidedOpening : public GameTest, public testing::WithParamInterface<int> {};

/// Where a widget lies on the canvas.
Rect CanvasRect(const Node& widget) {
    // Two opposite corners are enough as long as the widget is not turned. Taking the smaller and
    // larger of each coordinate keeps min below max even where a negative scale swaps the corners.
    const Rect local = widget.Layout()->LocalRect();
    const Vec2 one(widget.ToWorld({local.min, 0}));
    const Vec2 other(widget.ToWorld({local.max, 0}));
    return {glm::min(one, other), glm::max(one, other)};
}

/// The guide's ring around its target leaves these readable.
void ExpectTheRingClearOf(std::initializer_list<const char*> paths) {
    const Rect ring = CanvasRect(Target("BeginnerGuideWnd/m_Cycle/Image"));
    // The drawn ring, with its glow, fills 105 of the 130 that its picture reaches from the middle.
    const float reach = ring.Width() / 2 * 105 / 130;
    for (const char* path : paths) {
        const Rect words = CanvasRect(Target(path));
        // Clamping the centre into the rectangle gives the point of the words nearest to it. If
        // the centre lies within the words, the distance is 0 and the check fails.
        const Vec2 nearest = glm::clamp(ring.Center(), words.min, words.max);
        EXPECT_GT(glm::distance(nearest, ring.Center()), reach) << path;
    }
}

TEST_F(GameTest, TheCircleAroundTheFirstTicketLeavesTheBoothsIncomeReadable) {
    Play("hall guided\n follow-guide 4\n wait 1");
    ExpectTheRingClearOf({"m_Basic/Desc/Text", "m_Basic/Desc/TicketIncome"});
}

TEST_F(GameTest, LettingGoWhereTheGuidesHandStopsLaysTheBracelet) {
    Play("hall guided\n follow-guide 14\n wait 0.5");
    // Over more than one round of the gesture, the hand's picture comes nearest to the entry where it rests, and goes
    // farthest where it lets go.
    const Vec2 entry = ScreenPointOf(Target("BeginnerGuideWnd/m_Finger"));
    const auto hand = [] { return ScreenPointOf(Target("BeginnerGuideWnd/m_Finger/Gesture/Hand")); };
    Vec2 rest = hand();
    Vec2 reach = rest;
    // Forty looks 0.05 seconds apart cover 2 seconds, so both ends of the gesture are sampled
    // wherever in the round the first look fell.
    for (int look = 0; look < 40; ++look) {
        Play("wait 0.05");
        const Vec2 now = hand();
        if (glm::distance(now, entry) < glm::distance(rest, entry))
            rest = now;
        if (glm::distance(now, entry) > glm::distance(reach, entry))
            reach = now;
    }
    driver.Press(entry);
    // The picture's own place need not match the entry, so only its movement, from rest to reach,
    // is added to it.
    driver.MoveTo(entry + reach - rest, 0.8);
    driver.Release();
    Play("wait 0.5");
    EXPECT_FALSE(Target("CarveWnd").GetComponent<UI_CarveLogic>()->CarveStyleList.empty());
}

/// The pointer's hint line lies over none of these.
void ExpectTheHintClearOf(std::initializer_list<const char*> paths) {
    const Rect hint = CanvasRect(Target("BeginnerGuideWnd/m_Tip"));
    for (const char* path : paths)
        EXPECT_FALSE(hint.Overlaps(CanvasRect(Target(path)))) << path;
}

TEST_F(GameTest, TheHintToCarveHidesNeitherTheVerdictNorTheWordsOnTheJade) {
    Play("hall guided\n follow-guide 13\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
    ExpectTheHintClearOf({"SliceResultWnd/m_txtDesc", "SliceResultWnd/m_JadeColor", "SliceResultWnd/m_JadeQuality",
                          "SliceResultWnd/Star_1", "SliceResultWnd/Star_2", "SliceResultWnd/Star_3"});
}

/// The hint that points at a stone on the shelves lies over none of the others: its height on the screen stays clear of
/// every stone's.
void ExpectTheHintClearOfTheStones() {
    constexpr int kShelfSlots = 8;
    constexpr float kCanvasHeight = 2160;
    constexpr float kHintHeight = 136;
    constexpr float kStoneHalfHeight = 100;
    // On a screen 1080 high this is 0.5, so a stone 100 pixels from the hint is 200 canvas units
    // away, above the limit of 136 / 2 + 100 = 168.
    const float screenPerCanvas = Screen::Size().y / kCanvasHeight;
    const float hintMiddle = ScreenPointOf(Target("BeginnerGuideWnd/m_Tip")).y;
    int stones = 0;
    for (int slot = 1; slot <= kShelfSlots; ++slot) {
        const Ref<Node> stone = FindTarget(fmt::format("StoneSlot_{}/#0", slot));
        if (!stone)
            continue;
        ++stones;
        const float apart = std::abs(ScreenPointOf(*stone).y - hintMiddle) / screenPerCanvas;
        EXPECT_GT(apart, kHintHeight / 2 + kStoneHalfHeight) << "slot " << slot;
    }
    // Empty slots are skipped above, so without this count the check could pass on bare shelves,
    // or on one stone with no others to hide.
    EXPECT_GT(stones, 1);
}

TEST_F(GameTest, TheHintsToTakeAStoneFromTheShelvesHideNoneOfTheOthers) {
    for (const int seed : {1, 2, 3}) {
        driver.Options().seed = seed;
        Play("restart\n hall guided\n follow-guide 6\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
        ExpectTheHintClearOfTheStones();
    }
    // The seed of the last round, 3, stays in the options for this run.
    Play(
        "restart\n hall\n lesson 91\n enter-booth 16 paired\n follow-guide 93\n wait 1\n expect-shown "
        "BeginnerGuideWnd/m_Tip");
    ExpectTheHintClearOfTheStones();
}

TEST_F(GameTest, TheHintToBuyTheLitStoneHidesNotTheTorchsVerdict) {
    Play("hall\n lesson 91\n enter-booth 16 paired\n follow-guide 97\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
    ExpectTheHintClearOf({"BoothPreviewWnd/m_Win/Label", "BoothPreviewWnd/m_Win/Note"});
}

TEST_F(GameTest, TheHintToPlantTheFreeTreeHidesNotTheTreesWords) {
    Play(R"(
        boot
        furnish 1 1
        put CurrentExhibition.Level 8
        put CurrentExhibition.Exp 38499
        put NoPopUpToday 1
        hall
        lesson 100
        lesson 108
        lesson 123
        include guide/pick_up_coin.steps
        follow-guide 102
        until-gone TransitionPanel
        follow-guide 120
        wait 1
        expect-shown BeginnerGuideWnd/m_Tip
    )");
    ExpectTheHintClearOf({"VillaDetailWnd/m_desc"});
}

TEST_F(GameTest, TheHintsThatGiveTheBusForNothingHideNotWhatIsOffered) {
    Play(R"(
        boot
        furnish 1 1
        put CurrentExhibition.Gold 100
        hall
        lesson 76
        lesson 84
        include guide/pick_up_coin.steps
        follow-guide 78
        wait 1
        expect-shown BeginnerGuideWnd/m_Tip
    )");
    ExpectTheHintClearOf({"TourBusAdvWnd/Poster", "TourBusAdvWnd/m_VisitorText"});
    // The play goes on from the first hint without a restart, as this one belongs to a later step
    // of the same run.
    Play("follow-guide 89\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
    // Nor is it taken for the title of the upgrades behind.
    ExpectTheHintClearOf(
        {"FreeupgradeWnd/Halo", "FreeupgradeWnd/Hint", "ExhibitLevelUpWnd/Root/Plaque", "ExhibitLevelUpWnd/m_Tabs"});
}

/// The hint of a pointer into the hall lies over no room's name and no button at the foot of the screen.
void ExpectTheHintClearOfTheHall() {
    // The limit is 68 + 40 = 108 canvas units, or 54 pixels on a screen 1080 high. The names are
    // measured by height alone, so one far to the side of the hint still has to clear it; the
    // buttons are compared as rectangles.
    constexpr float kCanvasHeight = 2160;
    constexpr float kHintHalfHeight = 68;
    constexpr float kNameHalfHeight = 40;
    const float screenPerCanvas = Screen::Size().y / kCanvasHeight;
    const float hintMiddle = ScreenPointOf(Target("BeginnerGuideWnd/m_Tip")).y;
    for (const char* room : {"Room_1", "Room_2", "Room_3"}) {
        const Node& name = Target(fmt::format("{}/Gate/Title", room));
        const float apart = std::abs(ScreenPointOf(name).y - hintMiddle) / screenPerCanvas;
        EXPECT_GT(apart, kHintHalfHeight + kNameHalfHeight) << room;
    }
    ExpectTheHintClearOf({"ExhibitionWnd/m_LevelUpBtn", "ExhibitionWnd/m_ManualBtn", "ExhibitionWnd/m_VillaLibBtn",
                          "ExhibitionWnd/m_ASpeedUp", "ExhibitionWnd/m_GoldX2Btn", "ExhibitionWnd/m_TourBusBtn"});
}

/// A step that points into the hall, and the play that leads to it.
struct HallPointer {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* script;
};

class HallHint : public GameTest, public testing::WithParamInterface<HallPointer> {};

TEST_P(HallHint, HidesNoRoomsNameAndNoButton) {
    // The wait and the look at the hint are added here, so a script ends with the step that brings
    // the hint up.
    Play(std::string(GetParam().script) + "\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
    ExpectTheHintClearOfTheHall();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HallHint,
    testing::Values(HallPointer{"FirstTable", "hall guided\n follow-guide 2"},
                    HallPointer{"FirstCoin", "boot\n furnish 1 1\n hall\n lesson 20\n coins 1 1\n follow-guide 21"},
                    HallPointer{"FirstTableAgain",
                                "boot\n furnish 2 1\n put CurrentExhibition.Exp 99\n hall\n lesson 81\n"
                                " coins 1 1\n wait 0.1\n tap Room_1/Table_1/AwardGold/#0\n follow-guide 82"},
                    HallPointer{
                        "Shop",
                        "boot\n furnish 1 1\n put CurrentExhibition.Level 5\n put CurrentExhibition.Exp 11499\n hall\n"
                        " lesson 39\n include guide/pick_up_coin.steps\n follow-guide 40"}),
    [](const testing::TestParamInfo<HallPointer>& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheHintAndRingThatGiveTheMastersHelpForNothingHideNotTheOffer) {
    Play("hall\n lesson 73\n enter-booth 25\n follow-guide 75\n wait 1\n expect-shown BeginnerGuideWnd/m_Tip");
    ExpectTheHintClearOf({"PopStoneHelpWnd/Halo", "PopStoneHelpWnd/Words"});
    ExpectTheRingClearOf({"PopStoneHelpWnd/Words", "PopStoneHelpWnd/m_txtCount"});
}

TEST_P(GuidedOpening, LeadsFromAnEmptyFolderThroughTheFirstCoin) {
    driver.Options().seed = GetParam();
    // Experience is 0 before step 22 and above 0 once the guide has been followed on from there.
    // After the restart the guide has to stay away and the table has to take taps, which shows
    // that the finished opening is remembered.
    Play(R"(
        hall guided
        include guide/first_stone.steps
        include guide/second_stone.steps
        expect CurrentExhibition.RoomList.1.TableList.0.Level 1
        follow-guide 21
        expect CurrentExhibition.Exp 0
        follow-guide 22
        follow-guide
        expect CurrentExhibition.Exp > 0

        restart
        hall guided
        wait 5
        expect-hidden BeginnerGuideWnd
        until-tappable Room_1/Table_1/Table
    )");
}

// The upper end is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, GuidedOpening, testing::Range(1, 7));

TEST_F(GameTest, TheFirstLessonStartsOverWhereverItWasLeft) {
    constexpr int kPullStyle = 14;
    constexpr int kLastStep = 18;
    // Each restart may cost a ticket.
    Play("boot\n put CurrentExhibition.Gold 5000");
    // One save goes through all 18 rounds. Each starts by following step 1, which can only work if
    // the restart before it put the lesson back to its beginning.
    for (int step = 1; step <= kLastStep; ++step) {
        SCOPED_TRACE(step);
        Play("hall guided\n follow-guide 1");
        // For steps 15 to 18, step 14 is played and the carve button tapped first; a round for
        // step 14 or below stops short of that.
        if (step > kPullStyle)
            Play("follow-guide 14\n follow-guide\n tap CarveWnd/m_CarveBtn");
        Play(fmt::format("follow-guide {}\n restart", step));
    }
    // After the rounds that were broken off, the lesson still has to play through on the same
    // save.
    Play(R"(
        hall guided
        include guide/first_stone.steps
        include guide/second_stone.steps
    )");
}

} // namespace
} // namespace Quorvane

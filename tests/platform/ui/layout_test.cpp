/*
 * Checks the layout groups and the scroll view by the positions they produce. Group tests spawn
 * XML, let one frame pass so the layout can settle, and compare sizes and places. Scroll tests
 * share one list whose content can move from 0 to 600, and drive it with simulated touches and a
 * wheel.
 */
#include "platform/ui/layouts.h"
#include "platform/ui/scroll_view.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

class LayoutTest : public TouchTest {
protected:
    /// A list 400 high whose ten rows are 1000 high together.
    Ref<LayoutRect> SpawnList() {
        const Ref<Node> content = SpawnCanvas(R"(
            <ScrollView name='List' size='400 400' content='Content'>
              <ColumnLayout name='Content' anchor='top-edge' pivot='top' size='0 0' fit='true'/>
            </ScrollView>)")
                                      ->Find("List/Content");
        // A rectangle without a given size is 100 by 100, so ten rows make 1000 and the 400 of the
        // view leave 600 to scroll.
        for (int row = 0; row < 10; ++row)
            Node::Create("Row", content)->AddComponent<LayoutRect>();
        Frames(1);
        return content->Layout();
    }
};

// Hidden and Free take no room. In the first case the rest need 100 + 10 + 100 + 10 + 50 = 270, so
// the row starts at -135, First is centred at -85 and Last at 110. Padding runs left, top, right,
// bottom: 250 + 5 + 9 = 264. In the grid a third cell would need 490 of the 400, so two columns
// and two rows give a height of 130.
TEST_F(LayoutTest, GroupsPlaceTheirActiveChildrenAndFitThem) {
    const struct {
        std::string tag;
        std::string settings;
        Vec2 size;
        Vec2 first;
        Vec2 last;
    } cases[] = {
        {"RowLayout", "spacing='10'", {400, 400}, {-85, 0}, {110, 0}},
        {"RowLayout", "align='top-left' padding='5 7 9 0' fit='true'", {264, 400}, {-77, 143}, {98, 168}},
        {"ColumnLayout", "align='right' pivot='top' spacing='10' fit='true'", {400, 270}, {150, -50}, {175, -245}},
        {"GridLayout", "cell='150 60' spacing='20 10' align='top' fit='true'", {400, 130}, {-85, 35}, {-85, -35}},
    };
    for (const auto& [tag, settings, size, first, last] : cases) {
        const Ref<Node> group = Spawn(fmt::format(R"(
            <{0} name='Group' size='400 400' {1}>
              <Panel name='First'/><Panel name='Hidden' active='false'/><Panel name='Free'><IgnoreLayout/></Panel>
              <Panel name='Middle' pivot='0 1'/><Panel name='Last' size='50 50' anchor='bottom-left'/>
            </{0}>)",
                                                  tag, settings));
        Frames(1);
        EXPECT_EQ(group->Layout()->Size(), size) << settings;
        EXPECT_EQ(Vec2(group->Find("First")->LocalPosition()), first) << settings;
        EXPECT_EQ(Vec2(group->Find("Last")->LocalPosition()), last) << settings;
    }
}

TEST_F(LayoutTest, SizesPassFromATextToTheOutermostGroupInOneFrame) {
    const Ref<Node> column = Spawn(R"(
        <ColumnLayout name='Outer' fit='true'>
          <ColumnLayout name='Inner' fit='true'>
            <Text name='Story' size='120 0' fontSize='40' lineSpacing='1.5'><FitText height='true'/></Text>
          </ColumnLayout>
          <Panel name='Footer'/>
        </ColumnLayout>)");
    column->Find<Text>("Inner/Story")->SetText("玉不琢不成器");
    Frames(1);
    // Six characters of size 40 fill two lines in a width of 120. The text is 40 + 40 × 1.5 = 100
    // high, and Footer adds its 100.
    EXPECT_FLOAT_EQ(column->Layout()->Height(), 200);
    EXPECT_EQ(column->Find<Text>("Inner/Story")->Lines().size, 40);
}

TEST_F(LayoutTest, AListFollowsTheFingerAlongItsAxisAndSpringsBackFromItsEnds) {
    const Ref<LayoutRect> content = SpawnList();
    // The finger moves 150 across and 300 up, and only the movement along the list's axis counts.
    Drag({0, -100}, {150, 200});
    RunFor(1);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1);

    // From 300 the finger pulls 900 further, past the end at 600. The content may follow beyond it
    // but must return once released.
    Drag({0, 0}, {0, 900});
    EXPECT_GT(content->AnchoredPosition().y, 650);
    RunFor(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);

    // Two rows of 100 are left, less than the view's 400, so there is nothing to scroll.
    for (int row = 2; row < 10; ++row)
        content->GetNode().Child(row)->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01) << "a short list rests at the top";
}

TEST_F(LayoutTest, AFlickGlidesOnAndTheWheelStopsAtTheEnd) {
    const Ref<LayoutRect> content = SpawnList();
    Press({0, 0});
    SlideTo({0, 100}, 4);
    Lift();
    RunFor(0.5);
    // The finger covered only 100, so the rest is glide.
    EXPECT_GT(content->AnchoredPosition().y, 200);

    input.Wheel(OnScreen({0, 0}), 50);
    Frames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01);
}

// Starting at 400, the slide brings the content to about 500 and the glide would carry it past
// 600. Even a frame of 4 s must neither overshoot nor swing back.
TEST_F(LayoutTest, AFlickPastTheEndLandsOnItInEveryLongFrame) {
    for (const double frame : {0.5, 1.0, 4.0}) {
        SCOPED_TRACE(frame);
        const Ref<LayoutRect> content = SpawnList();
        content->SetAnchoredPosition({0, 400});
        Press({0, 0});
        SlideTo({0, 100}, 4);
        Lift();
        frameLength = frame;
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            EXPECT_NEAR(content->AnchoredPosition().y, 600, 0.5) << "frame " << i;
        }
        // The next list has to be laid out and dragged at the normal frame length again.
        frameLength = kFrame;
        // Removes the whole canvas, two levels above the content, so the next list is alone on the
        // screen.
        content->GetNode().Parent()->Parent()->DestroyNow();
    }
}

} // namespace
} // namespace Quorvane

/*
 * Drives taps, drags and typed input through spawned canvases and checks which widget reacts, and
 * in what order. SpawnButtons wires the buttons of a canvas to append their names to one shared
 * string, while a Listener on a node records the raw pointer events that arrive there. The later
 * tests follow toggles and a text field through the same input path, using their own change events
 * as the record.
 */
#include "platform/ui/button.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

/// Notes the pointer events that reach it.
class Listener final : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

    std::vector<std::string> heard;
};

class PointerTest : public TouchTest {
protected:
    /// A canvas whose buttons note their names when they are clicked.
    Ref<Node> SpawnButtons(const std::string& widgets) {
        const Ref<Node> canvas = SpawnCanvas(widgets);
        // Buttons on inactive nodes are wired too, so a click that reached one would show up in
        // the string.
        for (const Ref<Button>& button : canvas->FindAllInChildren<Button>(Inactive::Include))
            button->clicked.Add([this, button] { clicked += button->GetNode().Name(); });
        return canvas;
    }

    // Names pile up in click order without a separator, so a test that runs several cases must
    // empty this between them.
    std::string clicked;
};

TEST_F(PointerTest, ATapReachesTheButtonAboveTheFrontmostPicture) {
    // The cases fall into three groups. In the first, the tap lands on a picture whose own node or
    // parent holds the button; the thin bar's centre is 141 units from the origin along its own
    // slant, within its half length of 200. In the second, something in front takes the tap but
    // has no working button, so nothing is clicked. In the third, the front widget lets the tap
    // through to Back.
    const struct {
        std::string inFront;
        std::string expected;
    } cases[] = {
        {"<Button name='Front' at='300 0'><Image name='Icon' at='-300 0'/></Button>", "Front"},
        {"<Image name='Front' size='400 10' at='100 100' rot='45'><Button/></Image>", "Front"},
        {"<Image name='Front' at='70 0' tapMargin='30'><Button/></Image>", "Front"},
        {"<Image name='Front' color='#00000000'/>", ""},
        {"<Image name='Front'><Button interactable='false'/></Image>", ""},
        {"<Text name='Front' text='玉' takesTaps='true'/>", ""},
        {"<Text name='Front' text='玉'/>", "Back"},
        {"<Image name='Front' takesTaps='false'/>", "Back"},
        {"<Image name='Front' active='false'/>", "Back"},
        {"<Panel name='Front' scale='0'><Image name='Child'/></Panel>", "Back"},
        {"<Mask name='Front' at='300 0'><Image name='Child' at='-300 0'/></Mask>", "Back"},
        {"<OpacityGroup name='Front' takesTaps='false'><Image name='Child'/></OpacityGroup>", "Back"},
    };
    for (const auto& [inFront, expected] : cases) {
        // Front comes after Back in the markup and therefore lies over it.
        const Ref<Node> canvas = SpawnButtons("<Image name='Back'><Button/></Image>" + inFront);
        Tap({0, 0});
        EXPECT_EQ(std::exchange(clicked, ""), expected) << inFront;
        canvas->DestroyNow();
    }
}

TEST_F(PointerTest, SlidingOffAButtonOrScrollingItsListIsNoClick) {
    SpawnButtons(R"(
        <Image name='Lone' at='0 600' size='300 300'><Button/></Image>
        <ScrollView name='List' size='400 400' content='Row'><Image name='Row' size='400 900'><Button/></Image></ScrollView>)");
    // Lone spans y 450 to 750, so 900 is off the button, while the later slide to 700 stays on it
    // and still clicks.
    Drag({0, 600}, {0, 900});
    // The pointer ends over the same tall Row, but the movement has become a scroll of the list.
    Drag({0, 0}, {0, 100});
    EXPECT_EQ(clicked, "");
    Drag({0, 600}, {0, 700});
    Tap({0, 0});
    EXPECT_EQ(clicked, "LoneRow");
}

TEST_F(PointerTest, AWidgetHiddenInMidDragStillHearsItEnd) {
    const Ref<Listener> listener = SpawnCanvas("<Image name='Piece'/>")->Child(0)->AddComponent<Listener>();
    Press({0, 0});
    // This one slide yields both "begin" and "drag".
    SlideTo({0, 300}, 1);
    listener->SetActive(false);
    // The hidden widget gets no further "drag", yet the lift still delivers "up" and then "end",
    // so a handler can finish what it began.
    SlideTo({0, 600}, 1);
    Lift();
    EXPECT_THAT(listener->heard, ElementsAre("down", "begin", "drag", "up", "end"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnWindow) {
    const Ref<Node> window = SpawnButtons("<Image name='Close'><Button/></Image>")->Child(0);
    const Ref<Listener> listener = window->AddComponent<Listener>();
    // Added after the handler from SpawnButtons, so the name is noted before the node is destroyed
    // in the middle of its own click.
    window->GetComponent<Button>()->clicked.Add([&] { window->DestroyNow(); });
    Tap({0, 0});
    EXPECT_EQ(clicked, "Close");
    // A Ref tests false once its object is destroyed.
    EXPECT_FALSE(listener);
}

TEST_F(PointerTest, TabsKeepOneOnAndAnnounceTheNewOneLast) {
    const Ref<Node> canvas = SpawnCanvas(R"(
        <ToggleGroup name='Tabs'>
          <Image name='A'><Toggle whenOn='Mark'/><Panel name='Mark'/></Image>
          <Image name='B' at='200 0'><Toggle/></Image>
        </ToggleGroup>
        <Image name='Box' at='0 400'><Toggle/></Image>)");
    std::vector<std::string> changes;
    for (const Ref<Toggle>& toggle : canvas->FindAllInChildren<Toggle>())
        toggle->changed.Add([&, toggle](bool on) { changes.push_back(toggle->GetNode().Name() + (on ? "+" : "-")); });

    canvas->Find<Toggle>("Tabs/A")->SetOn(true);
    EXPECT_TRUE(canvas->Find("Tabs/A/Mark")->IsActive());
    // The second tap on B changes nothing, because a group keeps its chosen tab on. Box belongs to
    // no group, so its second tap turns it off.
    for (const Vec2& point : {Vec2(200, 0), Vec2(200, 0), Vec2(0, 400), Vec2(0, 400)})
        Tap(point);
    EXPECT_THAT(changes, ElementsAre("A+", "A-", "B+", "Box+", "Box-"));
    EXPECT_FALSE(canvas->Find("Tabs/A/Mark")->IsActive());
}

TEST_F(PointerTest, AFieldEditsByCharacterAndKeepsAnUnfinishedCompositionOutOfItsText) {
    const Ref<TextField> field =
        SpawnCanvas(
            "<Image name='Name'><TextField label='Label' text='翡翠' maxLength='4'/><Text name='Label'/></Image>")
            ->Find<TextField>("Name");
    std::vector<std::string> ended;
    field->editEnded.Add([&](const std::string& text) { ended.push_back(text); });
    // Typed before the field is being edited, so it must leave no trace in the text.
    input.TypeText("unheard");
    Frames(1);

    Tap({0, 0});
    EXPECT_TRUE(input.editedArea);
    // Left puts the caret between the two characters, and Backspace then removes the whole of 翡,
    // which is three bytes in UTF-8.
    input.PressKey(Key::Left);
    input.PressKey(Key::Backspace);
    input.Compose("yu");
    // During a composition this key must not touch the field's text or what the label shows.
    input.PressKey(Key::Backspace);
    Frames(1);
    EXPECT_EQ(field->label->GetText(), "yu翠");
    EXPECT_EQ(field->GetText(), "翠");

    // The line break is dropped. Three characters join 翠 to reach the limit of 4, so 多 no longer
    // fits.
    input.TypeText("玉\n石坊多");
    input.Compose("x");
    // Tapping elsewhere ends the edit, and the composition "x" is discarded with it.
    Tap({0, 500});
    EXPECT_THAT(ended, ElementsAre("玉石坊翠"));
    EXPECT_EQ(field->label->GetText(), "玉石坊翠");
    EXPECT_FALSE(input.editedArea);
}

} // namespace
} // namespace Quorvane

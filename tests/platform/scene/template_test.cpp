/*
 * Checks how scenes written as XML become nodes and components, and how these are copied,
 * searched, laid out and moved to new parents. Tourist and Stop exist to give the reader an enum,
 * a reference to a component and a list of structures to fill. Most tests spawn a short XML scene
 * and compare paths or positions worked out by hand. The last two cover the vector and rotation
 * helpers with no world at all.
 */
#include "platform/scene/layout_rect.h"
#include "platform/scene/xml_reader.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

// The XML spells the values in lower case, so "eager" is read as Eager.
enum class Mood { Calm, Eager };
ENUM_NAMES(Mood, Calm, Eager);

struct Stop {
    Ref<Node> place;
    float seconds = 0;
    FIELDS(place, seconds)
};

class Tourist final : public Component {
public:
    Mood mood = Mood::Calm;
    Ref<Tourist> companion;
    // Filled from child elements named in the singular, one <stop> for each entry.
    std::vector<Stop> stops;
    COMPONENT_FIELDS(Component, mood, companion, stops)
};
REGISTER_COMPONENT(Tourist);

// Accepts a distance below 0.001. A result that is not a number fails, since the comparison is
// then false.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

using Templates = WorldTest;

TEST_F(Templates, ACopyRefersToItsOwnNodesAndKeepsOutsideReferences) {
    // A path starting with a slash counts from the root of the template, "." is the component's
    // own node and ".." its parent.
    const Ref<Node> original = Spawn(R"xml(
        <Node name="Party" layer="Gold">
          <Tourist name="Leader" mood="eager" companion="../Child (1)">
            <stop place="/Gate" seconds="2"/>
            <stop place="."/>
          </Tourist>
          <Tourist name="Child (1)" active="false"/>
          <Node name="Gate"/>
        </Node>)xml");
    const Ref<Node> outside = Node::Create("Outside");
    // Points the second stop out of the tree. Copying must redirect the references that stay
    // inside, such as companion and Gate, and leave this one as it is.
    original->Find<Tourist>("Leader")->stops[1].place = outside;

    const Ref<Node> copy = Instantiate(*original);
    const Ref<Tourist> leader = copy->Find<Tourist>("Leader");
    EXPECT_EQ(copy->Name(), "Party(Clone)");
    EXPECT_EQ(leader->mood, Mood::Eager);
    EXPECT_EQ(leader->GetNode().GetLayer(), Layer("Gold"));
    EXPECT_EQ(leader->companion, copy->Find<Tourist>("Child (1)"));
    EXPECT_FALSE(leader->companion->IsRunning());
    EXPECT_EQ(leader->stops.at(0).place, copy->Find("Gate"));
    EXPECT_EQ(leader->stops.at(1).place, outside);
}

// A search from a node finds inactive nodes too, while the scene-wide searches skip them. Leaf is
// active itself but lies under an inactive room, so it is skipped until the room is switched on.
TEST_F(Templates, SearchesByPathTagAndTypeSkipOnlyWhatTheySay) {
    const Ref<Node> hall = Spawn(R"(<Node name="Hall">
          <Tourist name="Awake"/><Tourist name="Asleep" active="false"/>
          <Node name="Room [2] east" active="false"><Node name="Leaf"/></Node>
        </Node>)");
    const Ref<Node> leaf = hall->Find("Room [2] east/Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_FALSE(Node::FindInScene("Room [2] east/Leaf"));
    EXPECT_THAT(world.FindComponents<Tourist>(), testing::ElementsAre(hall->Find<Tourist>("Awake")));

    leaf->SetTag("Gem");
    EXPECT_FALSE(Node::FindByTag("Gem"));
    hall->Find("Room [2] east")->SetActive(true);
    EXPECT_EQ(Node::FindByTag("Gem"), leaf);
    EXPECT_EQ(Node::FindInScene("Room [2] east/Leaf"), leaf);
}

TEST_F(Templates, AMistakeIsReportedWithItsLine) {
    const struct {
        const char* element;
        const char* message;
    } cases[] = {
        {R"(<Tuorist name="a"/>)", "no component"},
        {R"(<Tourist name="a" modd="calm"/>)", "no field \"modd\""},
        {R"(<Tourist name="a" mood="sleepy"/>)", "\"sleepy\""},
        {R"(<Tourist name="a" companion="nobody"/>)", "no node at \"nobody\""},
        {R"(<Tourist name="a" companion=".."/>)", "lacks the component"},
        {R"(<Tourist name="a"><halt/></Tourist>)", "no such field"},
        {R"(<Node name="a" pos="1 two"/>)", "\"two\""},
        {R"(<Node name="a></Node>)", "attribute"},
    };
    for (const auto& [element, message] : cases) {
        const auto parse = [xml = fmt::format("<Node name='root'>\n{}</Node>", element)] {
            Template::Parse(xml, "f.xml");
        };
        using testing::HasSubstr;
        EXPECT_THAT(parse, testing::ThrowsMessage<XmlError>(AllOf(HasSubstr("f.xml:2"), HasSubstr(message))))
            << element;
    }
}

TEST_F(Templates, RectanglesFollowTheirParentAtOnceEvenWhileInactive) {
    const Ref<Node> panel = Spawn(R"(
        <Panel name="Panel" size="800 600" active="false">
          <Panel name="Body" stretch="10 100 30 200"><Panel name="Corner" anchor="top-left" at="5 -5" size="10"/></Panel>
        </Panel>)");
    // No frame passes here and the panel is inactive, so sizes must follow at once: 1000 - 10 - 30
    // = 960 wide and 600 - 100 - 200 = 300 high.
    panel->Layout()->SetSize({1000, 600});
    EXPECT_EQ(panel->Find("Body")->Layout()->Size(), Vec2(960, 300));
    const Ref<Node> corner = panel->Find("Body/Corner");
    // Body's left edge is at -500 + 10 = -490 and its top at 300 - 100 = 200. Corner lies 5 in and
    // 5 down from there, at -485 and 195.
    EXPECT_THAT(corner->Position(), IsNear(Vec3(-485, 195, 0)));

    corner->SetPosition({-400, 100, 0});
    // Measured from the same corner of Body: -400 + 490 = 90 and 100 - 200 = -100.
    EXPECT_EQ(corner->Layout()->AnchoredPosition(), Vec2(90, -100));
}

TEST_F(Templates, ARectangleWithoutAPlaceLiesOnItsAnchorWhereverItsParentsPivotIs) {
    const Ref<Node> bar = Spawn("<Panel name='Bar' pivot='top' size='100 80'><Panel name='Middle'/></Panel>");
    // Bar's pivot is at its top, so the middle of its 80 lies 40 below.
    EXPECT_EQ(bar->Find("Middle")->LocalPosition(), Vec3(0, -40, 0));
}

TEST_F(Templates, ANewParentKeepsTheChosenPlacement) {
    const Ref<Node> parent = Spawn(R"(<Node name="Parent" pos="1 2 3" rot="0 90 0" scale="2"/>)");
    const Ref<Node> stays = Spawn(R"(<Node name="Stays" pos="0 0 1" rot="10 20 30"/>)");
    const Ref<Node> moves = Instantiate(*stays);
    stays->SetParent(parent, Keep::World);
    moves->SetParent(parent, Keep::Local);
    EXPECT_THAT(stays->Position(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(stays->Euler(), IsNear(Vec3(10, 20, 30)));
    EXPECT_THAT(stays->Scale(), IsNear(Vec3(1)));
    // The local offset 0 0 1 is doubled to 0 0 2, turned by 90 degrees about y to 2 0 0, and added
    // to the parent's 1 2 3.
    EXPECT_THAT(moves->Position(), IsNear(Vec3(3, 2, 3)));
    // Stays is already a child of parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(stays, Keep::Local), std::logic_error);

    // With a scale of zero no local position can reach 5 5 5. The node must stay at its parent's
    // place rather than end up with an undefined position.
    parent->SetLocalScale(0);
    moves->SetPosition({5, 5, 5});
    EXPECT_THAT(moves->Position(), IsNear(Vec3(1, 2, 3)));
}

TEST(Vectors, WhatIsTooShortToPointAnywhereNormalisesToZero) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Normalized(Vec2(1e-6f, 0)), Vec2(0));
    EXPECT_EQ(Normalized(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f));
}

// Between opposite directions the axis is not determined. Turning about x takes up to down, which
// a turn about y would not. Right cannot be reversed about x, so that pair needs another axis.
TEST(Rotations, OppositeDirectionsTurnAboutX) {
    EXPECT_THAT(FromToRotation(kForward, {1e-4f, 0, -1}) * kUp, IsNear(-kUp));
    EXPECT_THAT(FromToRotation(kRight, -kRight) * kRight, IsNear(-kRight));
    EXPECT_THAT(LookRotation(kRight) * kForward, IsNear(kRight));
    // Looking along up leaves no sideways direction to derive from the usual up vector.
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
}

} // namespace
} // namespace Quorvane

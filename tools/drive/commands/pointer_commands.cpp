#include "drive/command.h"
#include "drive/targets.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/scroll_view.h"

namespace Quorvane {
namespace {

/// Takes a place off the front of the words: "X Y" or a path.
Vec2 TakePlace(Driver& driver, const Words& words, size_t& next) {
    driver.GetGame();
    if (!TryParseFloat(words[next]))
        return TapPointOf(Target(words[next++]));
    next += 2;
    return words.Point(next - 2);
}

Vec2 OnlyPlace(Driver& driver, const Words& words) {
    size_t next = 0;
    return TakePlace(driver, words, next);
}

/// The finger rests before it lifts, so that what it dragged does not glide on.
void DragAndRest(Driver& driver, Vec2 from, Vec2 to) {
    driver.Press(from);
    driver.MoveTo(to, 0.3);
    driver.Wait(0.3);
    driver.Release();
}

/// A point near the middle of the screen at which a finger meets the scene.
Vec2 BareSpot() {
    for (float offset = 0; offset < Screen::kWidth / 2; offset += 40) {
        for (const Vec2& direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 point = Screen::Size() / 2.0f + direction * offset;
            if (!Service<Input>().IsOverUi(point))
                return point;
        }
    }
    throw DriveError("the scene is covered");
}

/// The list to drag so that a node comes nearer the list's middle: the innermost that a finger reaches and in which the
/// node still has a way to go. A row that lies under its window's tabs is so brought out by the list of rows.
Ref<ScrollView> ListToDrag(const Node& node, float nearEnough) {
    Ref<ScrollView> list = node.FindInParents<ScrollView>();
    while (list) {
        const Vec2 way =
            (ScreenPointOf(list->GetNode()) - ScreenPointOf(node)) * Vec2(list->horizontal, list->vertical);
        if (!WhyUnreachable(list->GetNode()) && glm::length(way) >= nearEnough)
            return list;
        const Ref<Node> outside = list->GetNode().Parent();
        list = outside ? outside->FindInParents<ScrollView>() : Ref<ScrollView>();
    }
    return list;
}

} // namespace

DRIVE_COMMAND(Tap, "tap PATH | tap X Y") {
    driver.Tap(OnlyPlace(driver, words));
}

DRIVE_COMMAND(TapIfShown, "tap-if-shown PATH") {
    driver.GetGame();
    if (IsShown(FindTarget(words[0])))
        driver.Tap(OnlyPlace(driver, words));
}

DRIVE_COMMAND(DoubleTap, "double-tap PATH | double-tap X Y") {
    const Vec2 point = OnlyPlace(driver, words);
    driver.Tap(point);
    driver.Tap(point);
}

DRIVE_COMMAND(Hold, "hold PATH SECONDS | hold X Y SECONDS") {
    size_t next = 0;
    driver.Press(TakePlace(driver, words, next));
    driver.Wait(words.Number(next));
    driver.Release();
}

DRIVE_COMMAND(Drag, "drag X1 Y1 X2 Y2 SECONDS | drag PATH X2 Y2 SECONDS") {
    size_t next = 0;
    const Vec2 from = TakePlace(driver, words, next);
    driver.Drag(from, words.Point(next), words.Number(next + 2));
}

DRIVE_COMMAND(Press, "press PATH | press X Y") {
    driver.Press(OnlyPlace(driver, words));
}

DRIVE_COMMAND(Move, "move X Y SECONDS") {
    driver.MoveTo(words.Point(0), words.Number(2));
}

DRIVE_COMMAND(Release, "release") {
    driver.Release();
}

DRIVE_COMMAND(Pinch, "pinch FACTOR") {
    driver.GetGame();
    Service<Input>().Pinch(words.Number(0));
    driver.Frames(1);
}

DRIVE_COMMAND(Type, "type TEXT") {
    driver.GetGame();
    Service<Input>().TypeText(words[0]);
    driver.Frames(1);
}

DRIVE_COMMAND(Key, "key enter|backspace [COUNT]") {
    if (words[0] != "enter" && words[0] != "backspace")
        throw DriveError("there is no such key");
    driver.GetGame();
    for (int i = 0; i < words.NumberOr(1, 1); ++i)
        Service<Input>().PressKey(words[0] == "enter" ? Key::Enter : Key::Backspace);
    driver.Frames(1);
}

// Drags the lists that a widget is in, or else the scene, until the node is near the middle or nothing moves any more.
DRIVE_COMMAND(Reveal, "reveal PATH") {
    constexpr int kMostDrags = 30;
    constexpr float kNearEnough = 80;
    constexpr float kLongestDrag = 450;

    driver.GetGame();
    const Ref<Node> node = Target(words[0]);
    const bool inAList = bool(node->FindInParents<ScrollView>());
    for (int i = 0; i < kMostDrags; ++i) {
        const Ref<ScrollView> list = inAList ? ListToDrag(*node, kNearEnough) : Ref<ScrollView>();
        if (inAList && !list)
            break;
        const Vec2 grip = list ? ScreenPointOf(list->GetNode()) : BareSpot();
        const Vec2 before = ScreenPointOf(*node);
        const Vec2 way = (grip - before) * (list ? Vec2(list->horizontal, list->vertical) : Vec2(1));
        if (glm::length(way) < kNearEnough)
            break;
        DragAndRest(driver, grip, MoveTowards(grip, grip + way, kLongestDrag));
        driver.Wait(0.5);
        if (glm::distance(ScreenPointOf(*node), before) < 2)
            break;
    }
    TapPointOf(*node);
}

} // namespace Quorvane

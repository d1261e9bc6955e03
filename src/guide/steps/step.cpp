/*
 * Gives the lessons their common tools: looking up tables and stones, turning positions into
 * window space, and opening guides. Talk and the PointAt functions end in OpenGuide, with
 * PointIntoView gliding the camera first where needed. Next and NextAfterPause wrap the request
 * for a following step in an Action, so a chain advances only when that action runs. Widgets
 * already lie in window space and need only GetCenterPoint, but a point in a scene must go through
 * ToWindowSpace.
 */
#include "guide/steps/step.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/format.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {
namespace {

// Slots are numbered from 1, so the names run from StoneSlot_1 to StoneSlot_8.
constexpr int kStoneSlots = 8;

/// The part of the screen in which the whole circle is seen, clear of the bars at the top and the bottom.
constexpr Rect kClearScreen{{100, 280}, {980, 1860}};

} // namespace

Vec3 GetCenterPoint(const Node& widget) {
    // Its window may have been opened or filled in this very frame.
    for (Ref<Node> holder = widget.Parent(); holder; holder = holder->Parent())
        Arranger::ArrangeNow(*holder);
    return widget.ToWorld({widget.Layout()->LocalRect().Center(), 0});
}

Vec3 ToWindowSpace(RTCameraType view, Vec3 point) {
    const Vec2 onScreen = RTCamera::CameraOf(view).WorldToScreen(point);
    const Ref<Camera> windowCamera = UIManager::Instance().UICamera();
    // The depth is the camera's distance from the plane z = 0. With a camera at z = -100 that
    // looks straight along z, a depth of 100 puts the point on that plane.
    return windowCamera->ScreenToWorld({onScreen, std::abs(windowCamera->GetNode().Position().z)});
}

bool HallCameraIsWithin(const Rect& area) {
    const Vec2 position = RTCamera::CameraOf(RTCameraType::Exhibition).GetNode().LocalPosition();
    // Clamping leaves a position unchanged only inside the area, borders included. For x from -2
    // to 2, an x of 0 stays and gives true, while 3 becomes 2 and gives false.
    return glm::clamp(position, area.min, area.max) == position;
}

bool IsInHall() {
    return RTCamera::IsOn(RTCameraType::Exhibition) && UIManager::Instance().CheckWndOpened(Wnd::Exhibition) &&
           !IsChangingArea();
}

bool IsHallCovered() {
    return UIManager::Instance().CheckScreenCover();
}

// Runs through the whole list even after a match, because a second match turns the answer into
// nothing.
Ref<ExhibitionTableCtrl> FindHallTable(int tableId) {
    Ref<ExhibitionTableCtrl> found;
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        if (table->pTable->id != tableId)
            continue;
        // With two of them a lesson could not tell which one it is about.
        if (found)
            return {};
        found = table;
    }
    return found;
}

// Returns the first match in slot order. Missing and empty slots are skipped, and only the first
// child of a slot is looked at.
Ref<StoneItemCtrl> FindCoredStone() {
    const Ref<Node> stall = Node::FindInScene("Booth")->Child(0);
    for (int number = 1; number <= kStoneSlots; ++number) {
        const Ref<Node> slot = stall->Find(Format("StoneSlot_{0}", number));
        if (!slot || slot->ChildCount() == 0)
            continue;
        const Ref<StoneItemCtrl> stone = slot->Child(0)->GetComponent<StoneItemCtrl>();
        if (stone && stone->uStone->IsHaveCore)
            return stone;
    }
    return {};
}

bool IsFromBooth(Ref<StoneItemCtrl> stone, int boothId) {
    return stone && stone->uStone->BoothId == boothId;
}

// The button is tested again when the action runs, as it may vanish while the guide is open.
// `then` runs either way, so the chain does not stall.
Action Clicking(Ref<Button> button, Action then) {
    return [button, then] {
        if (button)
            button->Click();
        CallIfSet(then);
    };
}

void LabelAsFree(const Button& button, std::string_view labelName) {
    if (const Ref<Text> label = UIHelper::Get<Text>(button.GetNode(), labelName))
        label->SetText("本次免费");
}

void BeginnerGuideProxy::Talk(const PBeginnerGuide& step, Action onClick) {
    OpenGuide(step, std::move(onClick), Vec3(0), {});
}

void BeginnerGuideProxy::PointAt(const PBeginnerGuide& step, Node& widget, Action onClick) {
    OpenGuide(step, std::move(onClick), GetCenterPoint(widget), {&widget});
}

// Without a button no guide opens and `then` never runs, so the chain stops here.
void BeginnerGuideProxy::PointAtButton(const PBeginnerGuide& step, Ref<Button> button, Action then) {
    if (button)
        PointAt(step, button->GetNode(), Clicking(button, std::move(then)));
}

void BeginnerGuideProxy::PointAtTab(const PBeginnerGuide& step, Ref<Toggle> tab) {
    if (!tab)
        return;
    PointAt(step, tab->GetNode(), [tab] {
        if (tab)
            tab->SetOn(true);
    });
}

// Unlike PointAtButton, the tap does not click the button: `grant` runs in place of whatever the
// button itself does.
void BeginnerGuideProxy::PointAtFreeOffer(const PBeginnerGuide& step, Ref<Button> button, Action grant) {
    if (!button)
        return;
    LabelAsFree(*button);
    PointAt(step, button->GetNode(), std::move(grant));
}

void BeginnerGuideProxy::PointIntoView(const PBeginnerGuide& step, RTCameraType view, Vec3 place, ArgList args,
                                       Action onClick) {
    // The point is converted when this runs, not when it is made, because a glide changes where
    // the place appears. All but the step is copied, since this can run after the caller has
    // returned.
    const Action open = [=, this, &step] { OpenGuide(step, onClick, ToWindowSpace(view, place), args); };
    const Camera& camera = RTCamera::CameraOf(view);
    const Vec3 onScreen = camera.WorldToScreen(place);
    if (kClearScreen.Contains(onScreen)) {
        open();
        return;
    }
    // Taken from the world point at the middle of the screen, at the same depth as the place.
    // Moving the camera by this difference centres the place: with the middle at x = 4 and the
    // place at x = 12, it moves by 8.
    const Vec3 way = place - camera.ScreenToWorld({Screen::Size() / 2.0f, onScreen.z});
    // The glide is in the camera's own space, which the garden's rig turns.
    const Node& eye = camera.GetNode();
    const Vec3 there = eye.Parent() ? eye.Parent()->ToLocal(eye.Position() + way) : eye.Position() + way;
    StartRoutine(MoveView(view, there, kShortGlideSeconds, open));
}

void BeginnerGuideProxy::PointAtTable(const PBeginnerGuide& step, ExhibitionTableCtrl& table) {
    PointIntoView(step, RTCameraType::Exhibition, table.plusSprite->GetNode().Position(), {&table.GetNode()},
                  Bind(&table, &ExhibitionTableCtrl::OnTableClick));
}

// Keeps its own copies of the step's name and arguments, so it may be run long after the handler
// has returned.
Action BeginnerGuideProxy::Next(GuideStep step, ArgList args) {
    return [=, this] { CheckGuide(step, args); };
}

Action BeginnerGuideProxy::NextAfterPause(GuideStep step, ArgList args) {
    return [this, next = Next(step, std::move(args))] { StartRoutine(DelayCall(kPauseSeconds, next)); };
}

} // namespace Quorvane

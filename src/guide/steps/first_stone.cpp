/*
 * Leads the player from the closed door of the hall through booth, gap saw and workshop to the
 * polished jade. The D_ handlers mostly speak and the C_ handlers mostly point; a handler moves on
 * by giving the guide an action that asks for the next step when tapped, or leaves the next
 * request to the moment that brings it about. Nearly all check that the booth, stone, slice or
 * jade in entry 0 is the first one and otherwise return with nothing opened. Arguments are often
 * handed on whole, so an entry's index must keep its meaning along a chain.
 */
#include "foundation/cameras/pinch_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "guide/steps/step.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/carving/carve_item_ctrl.h"
#include "workshop/carving/carve_window.h"
#include "workshop/saw/sliced_stone.h"

// The first lesson: from the closed door to the first piece of jade, all at the first table's cheapest booth.
namespace Quorvane {
namespace {

constexpr float kOpeningZoom = 80;
constexpr float kOpeningZoomSpeed = 20;
constexpr float kWidestZoomInPlay = 50;

constexpr float kLookAtBoothSeconds = 1;
constexpr float kLookAtJadeSeconds = 0.5f;

// Looked up by path when C_DragUp runs, so it must match the names in the scene.
constexpr const char* kSawTable = "Booth/Root/GapElectricSawPivot/GapElectricSaw/SawTableSlot";
constexpr Vec3 kGripOnSawTable{0.07f, -0.02f, 0};
constexpr Vec3 kPieceFromPolishButton{0, 800, 0};

bool IsFirstBooth(const Arg& arg) {
    const auto* booth = arg.As<const PBooth*>();
    return booth && booth->exhibition_table == Const::GUIDE_FIRST_TABLE && booth->level == 1;
}

// A true result also means that the entry holds a live stone, so callers may dereference it
// afterwards.
bool IsFirstStone(const Arg& arg) {
    return IsFromBooth(arg.As<Ref<StoneItemCtrl>>(), Const::GUIDE_FIRST_BOOTH);
}

bool IsFirstSlice(const Arg& arg) {
    const auto slice = arg.As<Ref<SlicedStone>>();
    return slice && slice->Stone()->BoothId == Const::GUIDE_FIRST_BOOTH;
}

bool IsFirstJade(const Arg& arg) {
    const auto jade = arg.As<UJade>();
    return jade && jade->BoothId == Const::GUIDE_FIRST_BOOTH;
}

// The state is set before the notification, so that a listener already finds the door ready to
// open. The room list must not be empty.
void OpenFirstDoor() {
    Hall().RoomList.front()->DoorState = UExhibitionRoom::kDoorToOpen;
    SendNotification(OPEN_DOOR_BEGIN);
}

} // namespace

// In the hall

GUIDE_STEP(D_FirstEnter) {
    const auto pinch = RTCamera::CameraOf(RTCameraType::Exhibition).GetComponent<Quorvane::PinchCamera>();
    pinch->ClampMax = kOpeningZoom;
    pinch->Zoom = kOpeningZoom;
    // The step is captured by reference here and in the other routines, so its row must outlive
    // them.
    StartRoutine(PinchCamera(pinch, kOpeningZoomSpeed, [this, &step, pinch] {
        // The limit comes down only when the pinch has ended, as a limit of 50 would clash with
        // the opening zoom of 80.
        pinch->ClampMax = kWidestZoomInPlay;
        Talk(step, OpenFirstDoor);
    }));
}

GUIDE_STEP(C_OpenTable) {
    if (const Ref<ExhibitionTableCtrl> table = FindHallTable(Const::GUIDE_FIRST_TABLE))
        PointAtTable(step, *table);
}

GUIDE_STEP(D_BoothOption) {
    // The button moves from entry 1 to entry 0, where C_BoothBasic reads it.
    if (IsFirstBooth(args[0]))
        Talk(step, Next(GuideStep::C_BoothBasic, {args[1]}));
}

GUIDE_STEP(C_BoothBasic) {
    PointAtButton(step, args.Get<Button>(0));
}

// At the booth

GUIDE_STEP(D_Booth) {
    if (!IsFirstBooth(args[0]))
        return;
    // Next copies the arguments now. The delayed lambda must not read `args` itself, which is a
    // reference and may be dead a second later.
    const Action next = Next(GuideStep::C_BoothStone, args.All());
    StartRoutine(DelayCall(kLookAtBoothSeconds, [this, &step, next] { Talk(step, next); }));
}

GUIDE_STEP(C_BoothStone) {
    if (!IsFirstBooth(args[0]))
        return;
    if (const Ref<StoneItemCtrl> stone = FindCoredStone()) {
        OpenGuide(step, Bind(stone.Get(), &StoneItemCtrl::MoveStoneToPreviewAndOpenWnd),
                  ToWindowSpace(RTCameraType::Booth, stone->GetNode().Position()), {});
    }
}

GUIDE_STEP(D_DragStone) {
    if (!IsFirstStone(args[0]))
        return;
    // Paired with the true sent on the tap. It comes after the check, so that a stone from another
    // booth cannot leave the flag false.
    SendNotification(JMJ_IS_MOVE, false);
    Talk(step, [this, stone = args.Get<StoneItemCtrl>(0)->uStone] {
        SendNotification(JMJ_IS_MOVE, true);
        CheckGuide(GuideStep::C_DragUp, {stone});
    });
}

GUIDE_STEP(C_DragUp) {
    const auto stone = args[0].As<std::shared_ptr<UStone>>();
    if (!stone || stone->BoothId != Const::GUIDE_FIRST_BOOTH)
        return;
    // The very first window that the player cuts shows jade.
    BoothManager& booth = BoothManager::Instance();
    booth.SetHaveCore(*booth.CurrentUStone(), 1);
    // The action is empty because a tap is not enough: the player has to move the stone to the
    // saw.
    OpenGuide(step, {}, ToWindowSpace(RTCameraType::Booth, Node::FindInScene(kSawTable)->ToWorld(kGripOnSawTable)), {});
}

GUIDE_STEP(D_SliceGapEnd) {
    if (!IsFirstStone(args[0]))
        return;
    const UStone& stone = *args.Get<StoneItemCtrl>(0)->uStone;
    // Passes only right after the cut that showed the jade: with index 1 it holds at one open
    // window and no longer at two.
    if (!stone.IsHaveCore || stone.iHaveCoreJMJIndex != BoothManager::Instance().CurrentUStone()->iOpenWindowCount)
        return;
    const Action next = Next(GuideStep::C_Enter_Workshop, args.All());
    StartRoutine(DelayCall(kLookAtJadeSeconds, [this, &step, next] { Talk(step, next); }));
}

GUIDE_STEP(C_Enter_Workshop) {
    if (IsFirstStone(args[0]))
        PointAtButton(step, args.Get<Button>(1));
}

// In the workshop

GUIDE_STEP(C_DragUpStone) {
    if (IsFirstStone(args[0]))
        OpenGuide(step, {}, ToWindowSpace(RTCameraType::Workshop, args.Get<StoneItemCtrl>(0)->GetNode().Position()),
                  {});
}

GUIDE_STEP(D_SliceFinish) {
    if (IsFirstSlice(args[0]))
        Talk(step, Next(GuideStep::C_ClickCarve, args.All()));
}

GUIDE_STEP(C_ClickCarve) {
    const Ref<Button> carve = args.Get<Button>(1);
    // Aims at the button's first child instead of its centre, so the button must have a child.
    if (carve && IsFirstSlice(args[0]))
        OpenGuide(step, Clicking(carve), carve->GetNode().Child(0)->Position(), {&carve->GetNode()});
}

GUIDE_STEP(C_DragCarveStyle) {
    const auto item = args.Get<UI_CarveItemCtrl>(1);
    const auto window = args.Get<UI_CarveLogic>(2);
    // Everything is checked before HideItemForGuide, which changes the window and must not run
    // when no guide follows.
    if (!item || !window || !IsFirstSlice(args[0]))
        return;
    window->HideItemForGuide();
    PointAt(step, item->GetNode(), {});
}

GUIDE_STEP(C_ClickPolish) {
    if (IsFirstJade(args[0]))
        PointAtButton(step, args.Get<Button>(1));
}

GUIDE_STEP(D_PolishBegin) {
    if (IsFirstJade(args[0]))
        Talk(step, Next(GuideStep::C_DargPolish, args.All()));
}

GUIDE_STEP(C_DargPolish) {
    const Ref<Button> polish = args.Get<Button>(1);
    if (polish && IsFirstJade(args[0]))
        OpenGuide(step, {}, polish->GetNode().ToWorld(kPieceFromPolishButton), {});
}

GUIDE_STEP(C_PolishEnd) {
    if (IsFirstJade(args[0]))
        PointAtButton(step, args.Get<Button>(1));
}

} // namespace Quorvane

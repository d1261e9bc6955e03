#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/steps/step.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/buildings/building_page.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

// The fountain, bought and delivered at once; and the first skin that arrives in its own time.
namespace Quorvane {
namespace {

using SkinRecord = std::shared_ptr<UBuildingSkin>;

constexpr Vec3 kViewOfFountain{0, -20, -50};
/// The cells of these are seen without scrolling.
constexpr int kBuildingsInView = 3;

bool IsFountainForSale(const SkinRecord& skin) {
    return skin->BuildingId == Const::BUILDING_FOUNTAIN && skin->State == UBuildingSkin::kForSale;
}

bool IsWaitingInView(const SkinRecord& skin) {
    return skin->BuildingId <= kBuildingsInView && skin->State == UBuildingSkin::kOwned;
}

Ref<UI_ExhibitBuildingSkinCtrl> FirstCellInState(const Arg& cells, int state) {
    const auto list = cells.As<UI_ExhibitBuildingCtrl::SkinList>().value_or(UI_ExhibitBuildingCtrl::SkinList());
    const auto found = std::ranges::find_if(
        list, [state](const auto& cell) { return cell->buildingSkin && cell->buildingSkin->State == state; });
    return found != list.end() ? *found : nullptr;
}

/// The skin, the delivery's button and the button that puts it to use.
bool IsDelivery(const StepArgs& args) {
    return args[0].As<SkinRecord>() && args.Get<Button>(1) && args.Get<Button>(2);
}

} // namespace

void BeginnerGuideProxy::PointAtSkinCell(const PBeginnerGuide& step, const Arg& cells, int state) {
    const Ref<UI_ExhibitBuildingSkinCtrl> cell = FirstCellInState(cells, state);
    if (!cell)
        return;
    // The list has only just been shown, and is laid out meanwhile.
    StartRoutine(DelayCall(kPauseSeconds, [this, &step, cell] {
        if (cell)
            OpenGuide(step, Clicking(cell->btn), GetCenterPoint(cell->Icon->GetNode()), {&cell->GetNode()});
    }));
}

// The fountain

GUIDE_STEP(D_BUILDING_SKIN) {
    if (!IsHallCovered() && std::ranges::any_of(Hall().BuildingSkins, IsFountainForSale))
        Talk(step, Next(GuideStep::C_BUILDING_SKIN_CLICK_LV, args.All()));
}

GUIDE_STEP(C_BUILDING_SKIN_CLICK_LV) {
    PointAtButton(step, args.Get<Button>(0));
}

// C_BUILDING_SKIN_CLICK_TAB has no handler: the window opens on the buildings, so nothing asks for it.

GUIDE_STEP(C_BUILDING_SKIN_CLICK_ITEM) {
    PointAtSkinCell(step, args[0], UBuildingSkin::kForSale);
}

GUIDE_STEP(C_BUILDING_SKIN_CLICK_BUY) {
    const ArgList delivery{args[2], args[1], args[3]};
    if (IsDelivery(StepArgs(delivery)))
        PointAtButton(step, args.Get<Button>(0), NextAfterPause(GuideStep::D_BUILDING_SKIN_TIP1, delivery));
}

GUIDE_STEP(D_BUILDING_SKIN_TIP1) {
    if (IsDelivery(args))
        Talk(step, Next(GuideStep::D_BUILDING_SKIN_TIP2, args.All()));
}

GUIDE_STEP(D_BUILDING_SKIN_TIP2) {
    if (IsDelivery(args))
        Talk(step, Next(GuideStep::C_BUILDING_SKIN_CLICK_ADV, args.All()));
}

GUIDE_STEP(C_BUILDING_SKIN_CLICK_ADV) {
    if (!IsDelivery(args))
        return;
    // It is delivered even if the player could not pay for it.
    const Action next = NextAfterPause(GuideStep::C_BUILDING_SKIN_CLICK_USE, {args[2]});
    PointAtFreeOffer(step, args.Get<Button>(1), [skin = args[0].As<SkinRecord>(), next] {
        BuildingDetailProxy::Instance().QuickDelive(*skin);
        next();
    });
}

GUIDE_STEP(C_BUILDING_SKIN_CLICK_USE) {
    PointAtButton(step, args.Get<Button>(0), [this] {
        UIManager::Instance().CloseWndBy(Wnd::BuildingDetail);
        UIManager::Instance().CloseWndBy(Wnd::ExhibitLevelUp);
        StartRoutine(MoveCamera(kViewOfFountain, kLongGlideSeconds, {}));
    });
}

// A delivery

GUIDE_STEP(D_BS_DELIVER_TIP) {
    if (!IsHallCovered() && std::ranges::any_of(Hall().BuildingSkins, IsWaitingInView))
        Talk(step, Next(GuideStep::C_BS_DELIVER_CLICK_LV, args.All()));
}

GUIDE_STEP(C_BS_DELIVER_CLICK_LV) {
    PointAtButton(step, args.Get<Button>(0));
}

// Nothing asks for this one either.
GUIDE_STEP(C_BS_DELIVER_CLICK_TAB) {
    PointAtTab(step, args.Get<Toggle>(0));
}

GUIDE_STEP(C_BS_DELIVER_CLICK_ITEM) {
    PointAtSkinCell(step, args[0], UBuildingSkin::kOwned);
}

GUIDE_STEP(C_BS_DELIVER_CLICK_USE) {
    PointAtButton(step, args.Get<Button>(0));
}

} // namespace Quorvane

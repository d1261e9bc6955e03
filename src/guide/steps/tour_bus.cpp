#include "foundation/save/user_manager.h"
#include "foundation/util/util.h"
#include "guide/steps/step.h"
#include "hall/bus/tour_bus_window.h"

// The first tour bus and its first upgrade, both without their videos.
namespace Quorvane {
namespace {

constexpr int kLittleGold = 500;
constexpr Vec3 kViewOfBusStop{0, -18, -50};

} // namespace

// Calling the bus

GUIDE_STEP(D_CLICK_BUS) {
    if (args.Get<Button>(0) && Hall().Gold < kLittleGold && Hall().TourBusCDEndTime < Util::NowUnixTime() &&
        !IsHallCovered())
        Talk(step, Next(GuideStep::C_CLICK_BUS_BTN, args.All()));
}

GUIDE_STEP(C_CLICK_BUS_BTN) {
    PointAtButton(step, args.Get<Button>(0));
}

GUIDE_STEP(C_CLICK_BUS_ADV) {
    const auto window = args.Get<UI_TourBusAdvLogic>(1);
    if (!window)
        return;
    PointAtFreeOffer(step, args.Get<Button>(0), [this, window] {
        if (window)
            window->CloseWnd();
        StartRoutine(MoveCamera(kViewOfBusStop, kLongGlideSeconds, UI_TourBusAdvLogic::StartBus));
    });
}

} // namespace Quorvane

/*
 * Guides the player through calling the tour bus and then through the bus upgrade, one step per
 * function. The widgets a step needs arrive in args, and most steps do nothing when theirs is
 * absent. Where one step leads straight into the next, args is passed on unchanged, so both must
 * agree on what lies at positions 0 and 1.
 */
#include "foundation/save/user_manager.h"
#include "foundation/util/util.h"
#include "guide/steps/step.h"
#include "hall/bus/tour_bus_window.h"
#include "hall_windows/upgrades/free_upgrade_window.h"
#include "platform/ui/toggle.h"

// The first tour bus and its first upgrade, both without their videos.
namespace Quorvane {
namespace {

constexpr int kLittleGold = 500;
constexpr Vec3 kViewOfBusStop{0, -18, -50};
constexpr const char* kBusUpgradeButton = "Fragment1/Viewport/Content/TourBusItem/Content0/LevelUpBtn";

} // namespace

// Calling the bus

GUIDE_STEP(D_CLICK_BUS) {
    // Gold must be strictly below the limit, so 499 qualifies and 500 does not, and the bus must
    // have finished its cooldown.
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
    // The window is tested again when the action runs, because it may have gone while the step was
    // showing. The camera glide, which is handed StartBus, begins either way.
    PointAtFreeOffer(step, args.Get<Button>(0), [this, window] {
        if (window)
            window->CloseWnd();
        StartRoutine(MoveCamera(kViewOfBusStop, kLongGlideSeconds, UI_TourBusAdvLogic::StartBus));
    });
}

// A larger bus

GUIDE_STEP(D_UpgradeTourist1) {
    const Ref<Button> upgrades = args.Get<Button>(0);
    // Level 1 means that the bus has not been upgraded yet, so the lesson is not offered after
    // that.
    if (upgrades && !IsHallCovered() && Hall().TourBusLevel == 1)
        PointAt(step, upgrades->GetNode(), Next(GuideStep::C_CLICK_Upgrade_BTN, args.All()));
}

GUIDE_STEP(C_CLICK_Upgrade_BTN) {
    Log::Info("点击升级");
    PointAtButton(step, args.Get<Button>(0));
}

GUIDE_STEP(C_CLICK_UpgradePage) {
    Log::Info("点击升级页签");
    PointAtTab(step, args.Get<Toggle>(0));
}

GUIDE_STEP(C_CLICK_UpgradeTourist_BTN) {
    Log::Info("点击观光团升级按钮");
    // The button is looked up by its full path under the given node, so kBusUpgradeButton has to
    // follow changes in the page's layout.
    if (const Ref<Node> pages = args.Get<Node>(0))
        PointAtButton(step, pages->Find<Button>(kBusUpgradeButton));
}

GUIDE_STEP(D_UpgradeTourist2) {
    Log::Info("介绍免费升级");
    if (args.Get<UI_FreeupgradeLogic>(1))
        PointAtFreeOffer(step, args.Get<Button>(0), Next(GuideStep::C_CLICK_UpgradeTourist_FreeBTN, args.All()));
}

GUIDE_STEP(C_CLICK_UpgradeTourist_FreeBTN) {
    Log::Info("点击本次免费按钮");
    const Ref<Button> free = args.Get<Button>(0);
    const auto window = args.Get<UI_FreeupgradeLogic>(1);
    if (!free || !window)
        return;
    // The closing words are asked for first. The upgrade follows whatever CheckGuide makes of the
    // request.
    PointAt(step, free->GetNode(), [this, window, all = args.All()] {
        CheckGuide(GuideStep::D_UpgradeTourist3, all);
        if (window)
            window->AdvLevelUp();
    });
}

GUIDE_STEP(D_UpgradeTourist3) {
    Log::Info("介绍升级结束");
    Talk(step);
}

} // namespace Quorvane

/*
 * Teaches the stone shop in short chains: the opening, the dig, the return from it and the
 * upgrade. Within a chain a tap asks for the next step, directly or after a glide or a pause.
 * Steps that point at a button or a cell take it from entry 0 and return when it is missing.
 */
#include "dig/board/dig_chip_ctrl.h"
#include "dig/shop/dig_shop_ctrl.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_manager.h"
#include "guide/steps/step.h"

// The stone shop: its opening, the first dig and the first upgrade.
namespace Quorvane {
namespace {

constexpr Vec3 kViewOfShop{12, -12, -50};
// A camera in here is left where it is; kViewOfShop, at 12 and -12, lies inside.
constexpr Rect kViewsOfShop{{10, -15}, {13, -9}};

// In each button's own space.
constexpr Vec3 kOnDigButton{0, 80, 0};
constexpr Vec3 kOnLevelUpButton{-150, 0, 0};

Vec3 ShopPosition() {
    return DigShopCtrl::Instance().GetNode().Position();
}

void OpenShop() {
    UIManager::Instance().OpenWndBy(Wnd::DigShop);
}

// The level's own progress is Exp less total_exp: with 30, 10 and a require_exp of 20 it is just
// enough. The gold must suffice too, and a missing row or a level above 1 gives false.
bool CanAffordFirstUpgrade() {
    const UDigShop& shop = Hall().DigShop;
    const auto* row = FindRow<PDigShop>(shop.Level);
    return row && row->level <= 1 && shop.Exp - row->total_exp >= row->require_exp && Hall().Gold >= row->consume_gold;
}

} // namespace

GUIDE_STEP(D_SHOP_UNLOCK) {
    // A sweeper's coins can open the shop while the player is at a stone or in a window, who must not be led off from
    // there.
    if (!IsHallFreeFor(GuideStep::D_SHOP_UNLOCK))
        return;
    Talk(step, [this] { StartRoutine(MoveCamera(kViewOfShop, kLongGlideSeconds, Next(GuideStep::C_SHOP_CLICK))); });
}

GUIDE_STEP(C_SHOP_CLICK) {
    // Asked again here, as the step can be requested without D_SHOP_UNLOCK.
    if (Hall().DigShop.IsUnlocked())
        PointIntoView(step, RTCameraType::Exhibition, ShopPosition(), {}, OpenShop);
}

GUIDE_STEP(C_SHOP_CLICK_DIG) {
    if (const Ref<Button> dig = args.Get<Button>(0))
        OpenGuide(step, Clicking(dig), dig->GetNode().ToWorld(kOnDigButton), {&dig->GetNode()});
}

GUIDE_STEP(C_DIG_CLICK) {
    const Ref<Node> cell = args.Get<Node>(0);
    if (!cell)
        return;
    const Action dig = [cell, next = NextAfterPause(GuideStep::D_DIG_START)] {
        if (cell)
            DigChipCtrl::Instance().OnTouchCell(cell);
        // Runs even if the cell is gone, so that the lesson goes on.
        next();
    };
    OpenGuide(step, dig, ToWindowSpace(RTCameraType::DigChip, cell->Position()), {});
}

GUIDE_STEP(D_DIG_START) {
    Talk(step);
}

GUIDE_STEP(D_SHOP_BACK_1) {
    Talk(step, Next(GuideStep::D_SHOP_BACK_2));
}

GUIDE_STEP(D_SHOP_BACK_2) {
    Talk(step);
}

GUIDE_STEP(D_SHOP_LEVEL_UP_TIP) {
    if (!CanAffordFirstUpgrade() || IsHallCovered())
        return;
    Talk(step, [this, next = Next(GuideStep::C_SHOP_LEVEL_UP_CLICK)] {
        // Tested on the tap, not when the words open, so that it goes by where the camera is at
        // that moment.
        if (HallCameraIsWithin(kViewsOfShop))
            next();
        else
            StartRoutine(MoveCamera(kViewOfShop, kShortGlideSeconds, next));
    });
}

GUIDE_STEP(C_SHOP_LEVEL_UP_CLICK) {
    PointIntoView(step, RTCameraType::Exhibition, ShopPosition(), {}, OpenShop);
}

GUIDE_STEP(C_SHOP_CLICK_LV) {
    const Ref<Button> levelUp = args.Get<Button>(0);
    if (!levelUp)
        return;
    // The success step is asked for only after the click and a pause. The circle sits 150 units to
    // the left of the button's origin, in the button's own space.
    OpenGuide(step, Clicking(levelUp, NextAfterPause(GuideStep::D_SHOP_LV_SUCCESS)),
              levelUp->GetNode().ToWorld(kOnLevelUpButton), {&levelUp->GetNode()});
}

GUIDE_STEP(D_SHOP_LV_SUCCESS) {
    Talk(step);
}

} // namespace Quorvane

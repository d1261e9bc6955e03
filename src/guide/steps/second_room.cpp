/*
 * Takes the player from the newly unlocked room to a face full of styles on the ruyi stone. The
 * hall steps form one chain that buys a table and then opens it, while the steps at the saw and at
 * carving start from a stone or a style given in entry 0. Whatever a step needs travels in its
 * arguments and is checked again on arrival, because a table, stone or style can be gone by the
 * time the player taps.
 */
#include "foundation/const.h"
#include "guide/steps/step.h"
#include "hall/exhibition_proxy.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/render/sprite_renderer.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/carving/carve_item_ctrl.h"
#include "workshop/carving/carve_style_ctrl.h"
#include "workshop/carving/carve_window.h"
#include "workshop/saw/sliced_stone.h"

// The second piece, a ruyi: buying its table, sawing on after an empty window, and filling the face with small styles.
namespace Quorvane {
namespace {

// In the plus sprite's own space, so the circle lands below the plus and not on it.
constexpr Vec3 kPriceFromPlus{0, -1.3f, 0};
constexpr size_t kStylesOnFullFace = 3;

bool IsRuyiStone(const Arg& arg) {
    return IsFromBooth(arg.As<Ref<StoneItemCtrl>>(), Const::GUIDE_BOOTH_RUYI);
}

// Follows each link from the style to its stone unchecked, so the style must already belong to a
// window that holds a slice.
bool IsOnRuyiStone(const CarveStyleCtrl& style) {
    return style.carveLogic->SlicedStone->Stone()->BoothId == Const::GUIDE_BOOTH_RUYI;
}

// Together with IsRuyiCharm this splits the ruyi's styles by IsExhibition: a style passes one of
// the two at most, and a null style passes neither.
bool IsRuyiExhibit(Ref<CarveStyleCtrl> style) {
    return style && style->IsExhibition && IsOnRuyiStone(*style);
}

bool IsRuyiCharm(Ref<CarveStyleCtrl> style) {
    return style && !style->IsExhibition && IsOnRuyiStone(*style);
}

// With no common item the result is empty. The drag step is then asked for with nothing in entry 1
// and returns without pointing.
Ref<UI_CarveItemCtrl> FirstCommonItem(const CarveStyleCtrl& style) {
    for (const Ref<UI_CarveItemCtrl>& item : style.carveLogic->mCarveItemList) {
        if (!item->IsExhibition)
            return item;
    }
    return {};
}

} // namespace

// In the hall

GUIDE_STEP(D_UnlockNewRoom) {
    // What is handed on is the table's id, not the room's, since D_RUYI_UnlockTable compares entry
    // 0 with the table.
    if (args[0].As<int>() == Const::GUIDE_ROOM_RUYI)
        Talk(step, Next(GuideStep::D_RUYI_UnlockTable, {Const::GUIDE_TABLE_RUYI}));
}

GUIDE_STEP(D_RUYI_UnlockTable) {
    const Ref<ExhibitionTableCtrl> table = FindHallTable(Const::GUIDE_TABLE_RUYI);
    // Once `table->table` is set there is nothing left to buy; C_RUYI_CLICK_TABLE requires that
    // same field.
    if (args[0].As<int>() != Const::GUIDE_TABLE_RUYI || !table || table->table)
        return;
    const PExhibitionTable& row = *table->pTable;
    // Having exactly the price is enough. With less, nothing opens and the step stays due.
    if (ExhibitionProxy::Instance().GetCurrencyCount(row.unlock_cost_type) >= row.unlock_cost_count)
        Talk(step, Next(GuideStep::C_RUYI_CLICK_UNLOCK_TABLE, {table}));
}

GUIDE_STEP(C_RUYI_CLICK_UNLOCK_TABLE) {
    const auto table = args.Get<ExhibitionTableCtrl>(0);
    if (!table)
        return;
    const Vec3 price = table->plusSprite->GetNode().ToWorld(kPriceFromPlus);
    PointIntoView(step, RTCameraType::Exhibition, price, {&table->GetNode()}, [this, table] {
        // Must come before the next request: C_RUYI_CLICK_TABLE returns at once unless the
        // unlocking has set `table->table`.
        table->OnUnlockTableClick();
        CheckGuide(GuideStep::C_RUYI_CLICK_TABLE, {table});
    });
}

GUIDE_STEP(C_RUYI_CLICK_TABLE) {
    const auto table = args.Get<ExhibitionTableCtrl>(0);
    if (table && table->table)
        PointAtTable(step, *table);
}

// At the gap saw. Each cut asks for the first two steps, so the first cut shows one and the second cut the other.

GUIDE_STEP(D_RUYI_SliceGapEnd1) {
    if (IsRuyiStone(args[0]))
        Talk(step);
}

GUIDE_STEP(D_RUYI_SliceGapEnd2) {
    // The button is only a condition here; neither this step nor the third points at it.
    if (IsRuyiStone(args[0]) && args.Get<Button>(1))
        Talk(step, Next(GuideStep::D_RUYI_SliceGapEnd3, args.All()));
}

GUIDE_STEP(D_RUYI_SliceGapEnd3) {
    if (IsRuyiStone(args[0]))
        Talk(step);
}

// At carving, as each style lands on the face

GUIDE_STEP(D_RUYI_COMMON_STYLE) {
    const auto style = args.Get<CarveStyleCtrl>(0);
    // The check goes first because FirstCommonItem dereferences the style.
    if (IsRuyiExhibit(style))
        Talk(step, Next(GuideStep::C_RUYI_DRAG_COMMON_STYLE, {style, FirstCommonItem(*style)}));
}

GUIDE_STEP(C_RUYI_DRAG_COMMON_STYLE) {
    const auto item = args.Get<UI_CarveItemCtrl>(1);
    if (item && IsRuyiExhibit(args.Get<CarveStyleCtrl>(0)))
        PointAt(step, item->GetNode(), {});
}

GUIDE_STEP(D_RUYI_COMMON_STYLE2) {
    if (IsRuyiCharm(args.Get<CarveStyleCtrl>(0)))
        Talk(step, Next(GuideStep::D_RUYI_COMMON_STYLE3, args.All()));
}

GUIDE_STEP(D_RUYI_COMMON_STYLE3) {
    const auto style = args.Get<CarveStyleCtrl>(0);
    if (IsRuyiCharm(style))
        Talk(step, Next(GuideStep::C_RUYI_DRAG_COMMON_STYLE2, {style, FirstCommonItem(*style)}));
}

GUIDE_STEP(C_RUYI_DRAG_COMMON_STYLE2) {
    const auto item = args.Get<UI_CarveItemCtrl>(1);
    if (item && IsRuyiCharm(args.Get<CarveStyleCtrl>(0)))
        PointAt(step, item->GetNode(), {});
}

GUIDE_STEP(D_RUYI_DRAG_COMMON_STYLE_END) {
    const auto style = args.Get<CarveStyleCtrl>(0);
    // Two styles on the face are too few, three or more bring the closing words. A null style
    // stops at the first test.
    if (IsRuyiCharm(style) && style->carveLogic->CarveStyleList.size() >= kStylesOnFullFace)
        Talk(step);
}

} // namespace Quorvane

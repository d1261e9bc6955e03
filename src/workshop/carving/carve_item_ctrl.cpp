/*
 * Turns touches on one entry of the carving window into a scroll, a pull or a click. Init fills
 * the entry from its table rows and sets whether it is locked, for sale or usable. A drag first
 * waits until it has a direction; an upward one on a usable entry creates the style's model before
 * the cut face and hands the drag to it, and other drags go to the list.
 */
#include "workshop/carving/carve_item_ctrl.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "workshop/carving/carve_style_ctrl.h"
#include "workshop/carving/carve_window.h"
#include "workshop/carving/pop_carve_style_window.h"
#include "workshop/carving/style_card.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

/// Where a pulled style appears, in its entry's space: clear of the finger.
constexpr Vec3 kPullPoint{0, 200, 0};

// The order matters: a default style ignores the level, and a level that is too low outranks a
// purchase. With an unlock level of 5, a shop at 4 gives eNoUnlock; at 5 the style is for sale
// until its id is in the player's list.
EState StateOf(const PCommonCarveStyle& style) {
    if (style.unlock_default == 1)
        return EState::eUnlock;
    if (Hall().DigShop.Level < style.unlock_level)
        return EState::eNoUnlock;
    return std::ranges::count(Player().UnlockCarveStyleList, style.id) > 0 ? EState::eUnlock : EState::eReachLevel;
}

} // namespace

REGISTER_COMPONENT(UI_CarveItemCtrl);

void UI_CarveItemCtrl::Init(Ref<UI_CarveLogic> window, int carveStyleId, bool isExhibition, Ref<ScrollView> list,
                            int commonId) {
    carveLogic = window;
    scrollRect = list;
    IsExhibition = isExhibition;
    carveStyle = &GetRow<PCarveStyle>(carveStyleId);
    StyleCard::Show(GetNode(), *carveStyle);
    // The exhibition entry keeps its null `commonCarveStyle` and its initial eUnlock, so it can be
    // pulled at once.
    if (IsExhibition)
        return;

    commonCarveStyle = &GetRow<PCommonCarveStyle>(commonId);
    GetNode().Find<Text>("NoUnlock/txtUnlockLevel")->SetText(ToText(commonCarveStyle->unlock_level));
    GetNode().Find<Text>("Unlock/money")->SetText(ToText(commonCarveStyle->unlock_Price));
    SetState(StateOf(*commonCarveStyle));
    StyleCard::SetQuality(GetNode(), carveStyle->quality);
}

void UI_CarveItemCtrl::SetState(EState state) {
    eState = state;
    GetNode().Find("NoUnlock")->SetActive(state == EState::eNoUnlock);
    GetNode().Find("Unlock")->SetActive(state == EState::eReachLevel);
}

void UI_CarveItemCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify(POP_CARVESTYLE, &UI_CarveItemCtrl::OnStyleBought, this);
}

void UI_CarveItemCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_CarveItemCtrl::OnStyleBought(const NotifyArgs& args) {
    // Every enabled entry hears of each purchase, so the id picks out the right one; the null test
    // covers the exhibition entry.
    if (commonCarveStyle && args.Args.As<int>() == commonCarveStyle->id)
        SetState(EState::eUnlock);
}

void UI_CarveItemCtrl::OnBeginDrag(const PointerEvent& event) {
    if (carveLogic->IsDragLocked() || (IsExhibition && carveLogic->HasExhibitionStyle()))
        return;
    carveLogic->IsLockItemDrag = true;
    dragTime = 0;
    dragging = true;
    checkPull = false;
    if (scrollRect)
        scrollRect->OnBeginDrag(event);
}

void UI_CarveItemCtrl::OnDrag(const PointerEvent& event) {
    dragTime += Time::Delta();
    if (!dragging || dragTime < minimumTime)
        return;
    // The direction is judged once per drag, on the first event past the minimum time. Later
    // events just scroll, even if the finger then turns upwards.
    const bool decidesNow = eState == EState::eUnlock && !std::exchange(checkPull, true);
    if (decidesNow && IsPull(event)) {
        // Stops this entry from scrolling its list while the same finger moves the model.
        dragging = false;
        OnBeginPull();
    } else if (scrollRect) {
        scrollRect->OnDrag(event);
    }
}

void UI_CarveItemCtrl::OnEndDrag(const PointerEvent& event) {
    carveLogic->IsLockItemDrag = false;
    dragging = false;
    checkPull = false;
    if (scrollRect)
        scrollRect->OnEndDrag(event);
}

void UI_CarveItemCtrl::OnPointerClick(const PointerEvent&) {
    if (IsExhibition || dragging)
        return;
    const Ref<Node> popUp = UIManager::Instance().OpenWndBy(Wnd::PopCarveStyle);
    popUp->GetComponent<UI_PopCarveStyleLogic>()->Enter(carveStyle->id, eState == EState::eUnlock,
                                                        commonCarveStyle->id);
}

bool UI_CarveItemCtrl::IsPull(const PointerEvent& event) const {
    const Vec2 way = event.position - event.startPosition;
    // With x before y, the angle is measured from straight up: a move of (30, 60) gives about 27
    // degrees and pulls, while (60, 30) gives about 63 and scrolls.
    return std::abs(glm::degrees(std::atan2(way.x, way.y))) <= desiredAngle;
}

void UI_CarveItemCtrl::OnBeginPull() {
    const Ref<Node> model =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_CARVE_STYLE_PATH, carveStyle->model);
    const Ref<CarveStyleCtrl> carveStyleCtrl = model->AddComponent<CarveStyleCtrl>();
    // Must come before the model's first Update, which destroys a style that has no window.
    carveStyleCtrl->Init(carveLogic, *carveStyle, IsExhibition);

    const SlicedStone& stone = *carveLogic->SlicedStone;
    Vec3 faceNormal;
    // Also fills `faceNormal`. The UI camera turns the pull point into a screen point, and the
    // workshop camera turns that back into a place at this depth.
    const float depth = stone.GetCrossZDist(faceNormal);
    const Vec2 onScreen = UIManager::Instance().UICamera()->WorldToScreen(GetNode().ToWorld(kPullPoint));
    model->SetPosition(stone.workshopCamera->ScreenToWorld({onScreen, depth}));
    // The face looks straight back at the camera, where the shortest turn onto its normal could have any roll.
    model->SetRotation(LookRotation(faceNormal));

    carveLogic->IsLockSytleDrag = true;
    carveStyleCtrl->OnBeginDrag();
    SendNotification(GUIDE_BEGIN_DARGE_CARVE_STYLE);
}

} // namespace Quorvane

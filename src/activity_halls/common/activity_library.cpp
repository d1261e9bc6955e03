/*
 * Runs the library areas of both activity halls from one set of templates, with a Design type
 * supplying the tables, record, camera view and window. Setup ties each table row to a slot in the
 * scene, and notifications redraw the slots' jades. A tap is traced from the screen through the
 * library's camera to a slot, whose activity is then sent to the detail window.
 */
#include "activity_halls/common/activity_library.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {

template <class Design>
void LibrarySlot<Design>::Init(const typename Design::Row& row) {
    // The row is kept by address and must outlive the slot. Both pointers must be set before
    // UpdateJades, which dereferences them.
    pActivity = &row;
    activity = Design::Record().FindActivityByProtoId(row.id);
    UpdateJades();
}

template <class Design>
void LibrarySlot<Design>::UpdateJades() {
    ShowCollectedJades(GetNode(), *pActivity, *activity, Design::JadeAtlas(*pActivity), CollectedGlow::Unlit);
}

template <class Design>
void ActivityLibrary<Design>::OnEnable() {
    Service<Input>().fingerTap.Add(this, &ActivityLibrary::HandleFingerTap);
    ExNotify::Instance().RegisterNotify({CAMERA_OPENED, WUNIU_LIB_ITEM_FIGHT_CHANGED},
                                        &ActivityLibrary::HandleNotification, this);
}

template <class Design>
void ActivityLibrary<Design>::OnDisable() {
    // Undoes both subscriptions of OnEnable, which hold this object's address.
    Service<Input>().fingerTap.Remove(this);
    ExNotify::Instance().UnRegisterNotify(this);
}

template <class Design>
void ActivityLibrary<Design>::SetupActivities() {
    const Node& library = this->GetNode();
    // Cleared first, so that a second setup does not list slots twice.
    ActivityCtrlList.clear();
    for (const auto& row : Rows<typename Design::Row>()) {
        // The scene must have a node for each row: a model "A" needs "Slot_A".
        const Ref<Slot> slot = library.Find<Slot>("Slot_" + row.model);
        slot->Init(row);
        ActivityCtrlList.push_back(slot);
    }
}

template <class Design>
void ActivityLibrary<Design>::Init() {
    for (const Ref<Slot>& slot : ActivityCtrlList)
        slot->UpdateJades();
}

template <class Design>
Ref<LibrarySlot<Design>> ActivityLibrary<Design>::GetActivityCtrlById(int id) const {
    for (const Ref<Slot>& slot : ActivityCtrlList) {
        // Compares the record's Id, not the table row's id that Init looks up by.
        if (slot->activity->Id == id)
            return slot;
    }
    return {};
}

template <class Design>
void ActivityLibrary<Design>::HandleNotification(const NotifyArgs& args) {
    // Only two notifications are registered, so the other branch is a change of
    // WUNIU_LIB_ITEM_FIGHT_CHANGED, which redraws all slots.
    if (args.NotifyID == CAMERA_OPENED)
        RTCamera::YieldToOpened(Design::kLibraryView, args);
    else
        Init();
}

template <class Design>
void ActivityLibrary<Design>::HandleFingerTap(const Finger& finger) {
    if (finger.overUi || !RTCamera::IsOn(Design::kLibraryView))
        return;
    const Camera& camera = RTCamera::CameraOf(Design::kLibraryView);
    // A finger outside the camera's picture cannot point at a slot.
    if (!Rect{Vec2(0), camera.PictureSize()}.Contains(finger.position))
        return;
    const Ref<Collider2D> hit = Physics2D::Pick(camera.ScreenToRay(finger.position), {Const::LAYER_EXHIBITION_TABLE});
    // The collider sits on a child of the slot's node, hence the step to the parent. A tap that
    // hits nothing, or something without a slot, is ignored.
    if (const Ref<Slot> slot = hit ? hit->GetNode().Parent()->GetComponent<Slot>() : nullptr)
        OpenDetail(slot->activity);
}

template <class Design>
void ActivityLibrary<Design>::OpenDetail(std::shared_ptr<URoomActivity> activity) {
    // The window opens first, so that it can be listening when the notification brings the
    // activity.
    UIManager::Instance().OpenWndBy(Design::kDetailWindow);
    SendNotification(Design::kOpenDetail, std::move(activity));
}

template <class Design>
void DisplayChooser<Design>::ShowActivity(const URoomActivity& activity) {
    // The new Id is stored before the notification, so listeners that read the record find it.
    Design::Record().ShowActivity = activity.Id;
    MarkSaveChanged();
    SendNotification(WUNIU_LIB_ITEM_SHOW_CHANGED);
}

// The template bodies are in this source file, so a further design must be instantiated here too,
// or its users will not link.
template class LibrarySlot<FiveBullHall>;
template class LibrarySlot<TigerHall>;
template class ActivityLibrary<FiveBullHall>;
template class ActivityLibrary<TigerHall>;
template struct DisplayChooser<FiveBullHall>;
template struct DisplayChooser<TigerHall>;

REGISTER_COMPONENT(WuNiuItemCtrl);
REGISTER_COMPONENT(TigerItemCtrl);

} // namespace Quorvane

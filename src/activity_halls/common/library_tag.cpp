/*
 * Keeps a label over a library slot and shows whether its activity is on display and whether it is
 * complete. Follow binds the tag to an activity and draws both marks; notifications then refresh
 * one or the other. LateUpdate moves the label to wherever the library's camera currently sees the
 * slot.
 */
#include "activity_halls/common/library_tag.h"

#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/text.h"

namespace Quorvane {

template <class Design>
void LibraryTag<Design>::OnCreate() {
    Title = GetNode().template Find<Text>("Title/Text");
    OnShow = GetNode().Find("OnShow");
    CollectAll = GetNode().Find("CollectAll");
    ExNotify::Instance().RegisterNotify({WUNIU_LIB_ITEM_SHOW_CHANGED, WUNIU_LIB_ITEM_FIGHT_CHANGED},
                                        &LibraryTag::HandleNotification, this);
}

template <class Design>
void LibraryTag<Design>::Follow(const typename Design::Row& row, std::string title) {
    pActivity = &row;
    // Both updates below dereference the activity, so the record must already hold one for this
    // row when Follow is called.
    activity = Design::Record().FindActivityByProtoId(row.id);
    // A row whose model is "M" is followed at "Slot_M/UISlot" under the library's node.
    Slot2DUI = Design::Library::Instance().GetNode().Find(fmt::format("Slot_{}/UISlot", row.model));
    Title->SetText(std::move(title));
    UpdateShowState();
    UpdateFightState();
}

template <class Design>
void LibraryTag<Design>::HandleNotification(const NotifyArgs& args) {
    // The tag registers in OnCreate, before Follow can give it an activity, so notifications may
    // come while there is nothing to update.
    if (!activity)
        return;
    if (args.NotifyID == WUNIU_LIB_ITEM_SHOW_CHANGED)
        UpdateShowState();
    else
        UpdateFightState();
}

template <class Design>
void LibraryTag<Design>::UpdateShowState() {
    OnShow->SetActive(activity->Id == Design::Record().ShowActivity);
}

template <class Design>
void LibraryTag<Design>::UpdateFightState() {
    CollectAll->SetActive(activity->Status == URoomActivity::kComplete);
}

template <class Design>
void LibraryTag<Design>::LateUpdate() {
    if (!Slot2DUI)
        return;
    // The slot and the label are seen by different cameras. The library's camera turns the slot's
    // position into a screen point, and the UI camera turns that into a point on the label's
    // plane. If there is no such point, the label stays where it was.
    const Vec2 onScreen = RTCamera::CameraOf(Design::kLibraryView).WorldToScreen(Slot2DUI->Position());
    if (const std::optional<Vec3> point = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, GetNode()))
        GetNode().SetPosition(*point);
}

template class LibraryTag<FiveBullHall>;
template class LibraryTag<TigerHall>;

} // namespace Quorvane

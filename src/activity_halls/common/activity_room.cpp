/*
 * Keeps an activity hall's room in step with its save record: which display is visible, how the
 * door stands, and whether visitors come. Newly won jades enter through Book, which copies them
 * into the activity, completes it when the collection is full, and then announces the change. The
 * completion that finds the hall still closed also opens the door and sets the status that Update
 * waits for before it sends visitors in. A change of the displayed activity arrives as a
 * notification and leads to UpdateShowActivity, which Init also runs once at the start.
 */
#include "activity_halls/common/activity_room.h"

#include "activity_halls/common/activity_visitor.h"
#include "activity_halls/common/collection.h"
#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/arrow.h"
#include "hall/exhibition_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {
namespace {

constexpr double kSecondsBetweenVisitors = 5;
constexpr int kSlowestTenths = 6;
constexpr int kFastestTenths = 11;

} // namespace

template <class Design>
void ActivityRoom<Design>::OnCreate() {
    const Node& room = this->GetNode();
    VisitSeat = room.Find("VisitSeat")->FindAllInChildren<Arrow>();
    AwardGoldTrans = room.Find("AwardGoldTrans");
    Slot2DUI = room.Find("Slot2DUI");
    SetUpCamera();
    ExNotify::Instance().RegisterNotify(WUNIU_LIB_ITEM_SHOW_CHANGED, &ActivityRoom::HandleNotification, this);
}

template <class Design>
void ActivityRoom<Design>::Init() {
    auto& record = Design::Record();
    record.SyncActivities();
    MarkSaveChanged();
    UpdateShowActivity();
    // A hall that is already open starts at Open. Opening is set by OpenRoomDoor, at the moment of
    // the completion that opens the hall.
    ShowDoor(record.Status == record.kOpen ? DoorState::Open : DoorState::Closed);
}

template <class Design>
void ActivityRoom<Design>::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == WUNIU_LIB_ITEM_SHOW_CHANGED)
        UpdateShowActivity();
}

template <class Design>
void ActivityRoom<Design>::UpdateShowActivity() {
    const Node& room = this->GetNode();
    const std::shared_ptr<URoomActivity> shown = Design::Record().GetCurrentShowActivity();
    for (const auto& row : Rows<typename Design::Row>()) {
        const Ref<Node> display = room.Find(row.model);
        if (!display)
            continue;
        // With no activity on show, each display found here is switched off. A display is on only
        // when shown is set, which is what lets the block below dereference it.
        display->SetActive(shown && shown->ProtoId == row.id);
        if (display->IsActive()) {
            display->Find("VFX_COLLECT_FULL")->SetActive(shown->Status == URoomActivity::kComplete);
            ShowCollectedJades(room, row, *shown, Design::JadeAtlas(row), CollectedGlow::Lit);
        }
    }
}

template <class Design>
std::shared_ptr<URoomActivity> ActivityRoom<Design>::ActivityInPlay() {
    const auto fighting = Design::Record().GetCurrentFightingActivity();
    return fighting ? fighting : Design::Record().FindActivity(BoothManager::Instance().FightingActivityId);
}

template <class Design>
void ActivityRoom<Design>::Book(URoomActivity& activity, const std::vector<std::shared_ptr<UExhibitionJade>>& jades) {
    // The activity gets its own copies, so later changes to the caller's jades do not reach the
    // collection.
    for (const auto& jade : jades)
        activity.Jades.push_back(std::make_shared<UExhibitionJade>(*jade));
    // Completion goes by count alone: with three tables in the row, the third jade completes the
    // activity. Pieces are not compared here, so a caller must not book the same one twice.
    if (activity.Jades.size() >= TablesOf(GetRow<typename Design::Row>(activity.ProtoId)).size())
        Complete(activity);
    MarkSaveChanged();

    // Sent after the jades and the status are in place, so that listeners who read the activity
    // see its new state.
    SendNotification(WUNIU_LIB_ITEM_FIGHT_CHANGED);
    if (activity.Id == Design::Record().ShowActivity)
        UpdateShowActivity();
}

template <class Design>
void ActivityRoom<Design>::Complete(URoomActivity& activity) {
    activity.FightEndTime = -1;
    activity.Status = URoomActivity::kComplete;
    OnCompleted(activity);

    auto& record = Design::Record();
    // The comparison relies on the order of the status values: whatever is not above kClosed
    // counts as a hall still to be opened.
    if (record.Status <= record.kClosed) {
        record.Status = record.kOpen;
        OpenRoomDoor();
    }
}

template <class Design>
void ActivityRoom<Design>::OpenRoomDoor() {
    ShowDoor(DoorState::Opening);
}

template <class Design>
void ActivityRoom<Design>::ShowDoor(DoorState state) const {
    const Node& room = this->GetNode();
    room.Find<Animator>("Door")->SetInt("State", static_cast<int>(state));
}

template <class Design>
void ActivityRoom<Design>::Update() {
    const auto& record = Design::Record();
    // Only seated visitors count against the limit, because they enter the queue in IdleState and
    // leave it when they get up. Those walking in or out are not counted.
    if (VisitQueue.size() > maxVisitor || record.Status != record.kOpen)
        return;
    if (Time::UnscaledElapsed() > lastNewVisitorTime) {
        // The field holds the next permitted moment: a visitor who comes at 100 s puts the next
        // one off until after 105 s. It starts at 0, so an open hall gets its first visitor
        // without the wait.
        lastNewVisitorTime = Time::UnscaledElapsed() + kSecondsBetweenVisitors;
        NewVisitor();
    }
}

template <class Design>
void ActivityRoom<Design>::NewVisitor() {
    const Ref<Node> figure = NewGuestFigure(ExhibitionCtrl::Instance().RandomStreetPoint(0)->Position());
    figure->SetName(Design::kVisitorPrefix + figure->Name());
    // The upper bound is exclusive, hence the + 1: draws of 6 to 11 give speeds from 0.6 to 1.1.
    figure->AddComponent<ActivityVisitor<Design>>()->Init(Random::Range(kSlowestTenths, kFastestTenths + 1) / 10.0f);
}

template <class Design>
Ref<Arrow> ActivityRoom<Design>::GetVisitSeat() const {
    // With four seats the index runs from 0 to 3. The room needs at least one seat, since at()
    // throws on an index out of range.
    return VisitSeat.at(Random::Range(0, static_cast<int>(VisitSeat.size())));
}

// The member templates are defined in this source file, so each hall has to be instantiated here
// for other files to link against it.
template class ActivityRoom<FiveBullHall>;
template class ActivityRoom<TigerHall>;

} // namespace Quorvane

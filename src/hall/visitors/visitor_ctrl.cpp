/*
 * Plans a visitor's round of the hall and handles what he leaves behind. Init picks the tables
 * first and then starts the state machine, which needs that plan in order to walk. Gold and
 * festival gifts are dropped per table, each under its own conditions, and pauses in the walk are
 * announced to listeners.
 */
#include "hall/visitors/visitor_ctrl.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/coins/gift_drops.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/visitors/visitor_states.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "rewards/records/gift_records.h"

namespace Quorvane {

REGISTER_COMPONENT(VisitorCtrl);

namespace {

constexpr size_t kMaxVisitNum = 2;
constexpr int kMostCoinsAtTable = 12;
constexpr float kTossReach = 0.5f;
constexpr int kSlowestTenths = 9;
constexpr int kFastestTenths = 14;

bool SpecialGiftRate(const PSpecialGift& row) {
    return ParseInt(row.specialgift_rate) >= Random::Range(1, 100);
}

} // namespace

void VisitorCtrl::SendIn(Node& figure, int expand) {
    // The upper bound is exclusive, hence the + 1: the roll is 9 to 14, which gives a pace of 0.9
    // to 1.4.
    figure.AddComponent<VisitorCtrl>()->Init(Random::Range(kSlowestTenths, kFastestTenths + 1) / 10.0f, expand);
}

void VisitorCtrl::Init(float walkingSpeed, int street) {
    Admit(walkingSpeed);
    expand = street;
    SetVisitQueue();
    fsm.ChangeState<MoveTableState>();
}

void VisitorCtrl::SetVisitQueue() {
    // Grouping by room lets each room be drawn with equal chance, however many tables it has.
    std::map<int, std::vector<Ref<ExhibitionTableCtrl>>> tablesByRoom;
    for (const Ref<ExhibitionTableCtrl>& ctrl : ExhibitionCtrl::Instance().TableList) {
        if (ctrl->IsOnShow() && ctrl->Street() == expand)
            tablesByRoom[ctrl->pTable->exhibition_room].push_back(ctrl);
    }
    while (!tablesByRoom.empty() && visitQueue.size() < kMaxVisitNum) {
        const auto room = std::next(tablesByRoom.begin(), Random::Range(0, static_cast<int>(tablesByRoom.size())));
        visitQueue.push_back(Random::Pick(room->second));
        // Removing the room keeps both visits from falling in the same one. With a single room on
        // show the plan has one table, and with none it stays empty.
        tablesByRoom.erase(room);
    }
}

Ref<ExhibitionTableCtrl> VisitorCtrl::GetNextTable() {
    // The index starts at -1, so the first call gives entry 0. With two tables the third call
    // gives null, and so does each one after it.
    return ++visitQueueIndex < std::ssize(visitQueue) ? visitQueue[visitQueueIndex] : nullptr;
}

void VisitorCtrl::WalkPause() {
    Guest::WalkPause();
    SendNotification(VISITOR_WALK_PAUSED, this);
}

void VisitorCtrl::WalkResume() {
    Guest::WalkResume();
    SendNotification(VISITOR_WALK_RESUME, this);
}

void VisitorCtrl::GiveGold(ExhibitionTableCtrl& ctrl) {
    // The guide step is checked only if a coin was really dropped, since it is about picking one
    // up.
    if (ctrl.table && DropCoin(ctrl.awardGoldTrans, kMostCoinsAtTable, kTossReach))
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_PickUpGold, {&ctrl});
}

void VisitorCtrl::GiveSpecialGift(ExhibitionTableCtrl& ctrl) {
    for (const std::shared_ptr<UGiftDate>& festival : Hall().PSpecialGiftDate) {
        const auto* row = FindRow<PSpecialGift>(festival->key);
        if (!row || !SpecialGiftRate(*row) || !ctrl.table)
            continue;
        // Asked only after the roll has succeeded and the table is known to exist, so a failed
        // roll never touches the festival's daily count.
        if (!Player().DailyVariableCount(fmt::format("FestivalCoin-{}", festival->key)))
            continue;
        Toss(DropGift(*row, ctrl.GetNode(), *this), kTossReach);
        ++festival->dropCount;
    }
}

} // namespace Quorvane

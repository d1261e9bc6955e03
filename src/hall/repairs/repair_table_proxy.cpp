/*
 * Breaks tables during play and for the time the player was away, and mends them on request. Both
 * kinds of breakdown build a fresh list of candidates from the hall and let it pick at random
 * under a cap. The end of the repair cool-down is kept twice: as Unix time in the hall's record,
 * and as unscaled game time in `CDEndTime`, which is worked out again from the record at start and
 * whenever the application resumes.
 */
#include "hall/repairs/repair_table_proxy.h"

#include <cmath>
#include <set>

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/util/util.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/wall_timers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr size_t kFewestRoomsForBreakdowns = 3;

/// The tables that may break: those with a jade, outside the last room that has any.
class Candidates {
public:
    // The order of the steps matters: gather, drop the last room, take the cap from working and
    // broken tables together, and only then remove the broken ones.
    Candidates() {
        std::set<int> rooms;
        for (const Ref<ExhibitionTableCtrl>& ctrl : ExhibitionCtrl::Instance().TableList) {
            if (ctrl->table && ctrl->table->Level > 0 && ctrl->pTable->repair != 0) {
                working_.push_back(ctrl);
                rooms.insert(ctrl->pTable->exhibition_room);
            }
        }
        // The set is sorted, so its last element is the highest room id. With rooms 1, 2 and 5 the
        // tables of room 5 are spared; with fewer than three rooms all are.
        std::erase_if(working_, [&rooms](const auto& ctrl) {
            return rooms.size() < kFewestRoomsForBreakdowns || ctrl->pTable->exhibition_room == *rooms.rbegin();
        });
        // Rounds down: a rate of 20 percent over 9 tables allows 1 broken table, and over 4 tables
        // none.
        cap_ = ConfigInt(Const::KEY_REPAIR_TABLE_TOTAL_RATE) * std::ssize(working_) / 100;
        // The number of elements erased is the number of tables already broken, which counts
        // towards the cap.
        broken_ =
            std::erase_if(working_, [](const auto& ctrl) { return ctrl->table->Status == UExhibitionTable::kBroken; });
    }

    /// How many may be broken at a time.
    int Cap() const { return cap_; }

    /// Breaks up to `count` more, picked at random.
    void Break(int count) {
        for (; count > 0 && broken_ < cap_ && !working_.empty(); --count, ++broken_) {
            // A copy of the reference, because the next line erases the element from the list so
            // that it can't be picked again.
            const Ref<ExhibitionTableCtrl> ctrl = Random::Pick(working_);
            std::erase(working_, ctrl);
            ctrl->table->Status = UExhibitionTable::kBroken;
            ctrl->UpdateRepairStatus();
            MarkSaveChanged();
        }
    }

private:
    std::vector<Ref<ExhibitionTableCtrl>> working_;
    int broken_ = 0;
    int cap_ = 0;
};

void BreakForTimeAway() {
    const float minutes = MinutesAway();
    if (minutes < 1)
        return;
    Candidates candidates;
    // Both steps round down. With a cap of 5 and a rate of 60 percent a full absence breaks 3
    // tables; half the maximum time gives 1.5, so 1. Longer absences count as a full one, and
    // Break still keeps to the cap.
    const int inFullAbsence = ConfigInt(Const::KEY_REPAIR_TABLE_OFFLINE_RATE) * candidates.Cap() / 100;
    const float share = std::min(1.0f, minutes / ConfigInt(Const::KEY_REPAIR_TABLE_OFFLINE_MAX_TIME));
    candidates.Break(static_cast<int>(share * inFullAbsence));
}

} // namespace

void RepairTableProxy::Ready() {
    ExNotify::Instance().RegisterNotify(APPLICATION_RESUME, &RepairTableProxy::HandleNotification, this);
    repairAddDuration = ConfigInt(Const::KEY_REPAIR_TABLE_ONLINE_ADD_DURATION);
    LimitTimer(Hall().RepairTableCDEndTime, ConfigInt(Const::KEY_REPAIR_TABLE_CD_TIME));
    BreakForTimeAway();
    UpdateCDEndTime();
}

void RepairTableProxy::OnClear() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void RepairTableProxy::HandleNotification(const NotifyArgs& /*args*/) {
    // Resuming only brings the cool-down up to date; tables broken for time away are handled once,
    // in Ready.
    UpdateCDEndTime();
}

void RepairTableProxy::UpdateCDEndTime() {
    const double left = SecondsUntil(Hall().RepairTableCDEndTime);
    // Whole seconds only, and 0 when no cool-down is left.
    CDEndTime = left > 0 ? Time::UnscaledElapsed() + std::floor(left) : 0;
}

void RepairTableProxy::Update() {
    addRepariDeltaTime += Time::Delta();
    if (addRepariDeltaTime <= repairAddDuration * kSecondsInMinute)
        return;
    // The wait starts over even when no table could be broken.
    addRepariDeltaTime = 0;
    Candidates().Break(1);
}

void RepairTableProxy::StartRepairTable(int tableId) {
    const auto table = Hall().GetTableByProtoId(tableId);
    // Without a record for this table nothing is mended and no cool-down starts.
    if (!table)
        return;
    const int coolDown = ConfigInt(Const::KEY_REPAIR_TABLE_CD_TIME);
    table->Status = UExhibitionTable::kWorking;
    Hall().RepairTableCDEndTime = Util::NowUnixTime() + coolDown;
    MarkSaveChanged();
    // Status and both clocks are set before the notification goes out, so its listeners find them
    // up to date.
    CDEndTime = Time::UnscaledElapsed() + coolDown;
    SendNotification(START_REPAIR_TABLE, tableId);
    QuestManager::Instance().Validate(Quest::Condition::Sweep_Booth, 1);
}

} // namespace Quorvane

/*
 * Turns a reported event into progress on the saved VIP tasks. `Check` fetches the ongoing tasks
 * of the handle's type from the proxy, lets `Advances` choose among them, takes the new value from
 * `ProgressAfter` and compares it with the target in the VIP table. Kinds that count differently
 * replace one of these steps. Finishing a task of the current level has the proxy test whether
 * that level can be claimed.
 */
#include "rewards/vip/vip_tasks.h"

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/math.h"
#include "platform/core/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

using EType = UVipSystem::EType;

/// The four tracks that are counted start at level 1. The torch's is not among them.
constexpr int kLevelsAtTheStart = 4;

bool IsOfCurrentLevel(const UVipSystem& task) {
    return LevelOf(task) == Player().NewVipSystemBook.CurrentLevel;
}

/// The entry of the row's `task` cell that stands where the task's condition does.
std::string TaskEntry(const UVipSystem& task) {
    const PVIPSystem& row = GetRow<PVIPSystem>(task.Id);
    const std::vector<std::string> conditions = Split(row.condition, '|');
    const std::vector<std::string> entries = Split(row.task, '|');
    for (size_t i = 0; i < std::min(conditions.size(), entries.size()); ++i) {
        // The "=" belongs to the match: without it type 1 would also match a condition such as
        // "10=5".
        if (conditions[i].starts_with(std::to_string(task.ProtoId) + "="))
            return entries[i];
    }
    return {};
}

} // namespace

OrderedMap<std::string> ConditionsOf(const PVIPSystem& row) {
    return Util::SplitStringToMap(row.condition, '=');
}

std::optional<int> TargetOf(const UVipSystem& task) {
    const PVIPSystem* row = FindRow<PVIPSystem>(task.Id);
    return row ? TryParseInt(ConditionsOf(*row)[std::to_string(task.ProtoId)]) : std::nullopt;
}

std::optional<int> LevelOf(const UVipSystem& task) {
    const PVIPSystem* row = FindRow<PVIPSystem>(task.Id);
    return row ? std::optional(row->level) : std::nullopt;
}

void VipSystemHandle::Check(int added) {
    // A copy, because completing a task looks the level's tasks up again.
    const auto tasks = VipSystemProxy::Instance().FindMissionByHandle(type_);
    for (const std::shared_ptr<UVipSystem>& task : tasks) {
        if (!Advances(*task))
            continue;
        task->Progress = ProgressAfter(*task, added);
        // An empty optional is less than any int, so a task without a target completes on its next
        // report.
        if (task->Progress >= TargetOf(*task))
            MissionFinish(*task);
    }
    MarkSaveChanged();
}

int VipSystemHandle::ProgressAfter(const UVipSystem& task, int added) const {
    return SaturatedSum(task.Progress, added);
}

void VipSystemHandle::MissionFinish(UVipSystem& mission) {
    Log::Info("达成条件");
    // Set before the proxy is asked below, because the level becomes claimable only once its tasks
    // are complete.
    mission.Status = UVipSystem::COMPLETED;
    mission.UpdateTime = Util::NowUnixTime();
    if (IsOfCurrentLevel(mission))
        VipSystemProxy::Instance().CurrentVipLevelStatus();
    EventTracking::OnVIPInfoChangeEvent(0, 0, TaskEntry(mission));
}

int LevelVipSystemHandle::ProgressAfter(const UVipSystem&, int) const {
    // An absolute value, so repeated reports at the same level do not add up.
    return Hall().Level;
}

void CumulativeLoginVipSystemHandle::Check(int added) {
    int& lastLoginDay = Player().NewVipSystemBook.LastLoginDay;
    const int today = DateTime::Now().DayOfYear();
    if (lastLoginDay == today)
        return;
    // The day is marked only if a login task is ongoing. Otherwise a later report on the same day
    // may still count.
    if (!VipSystemProxy::Instance().FindMissionByHandle(type_).empty())
        lastLoginDay = today;
    VipSystemHandle::Check(added);
}

int LevelUpTimesVipSystemHandle::ProgressAfter(const UVipSystem&, int) const {
    // Ticket 3, visitor 2, torch 0, tour bus 1 and one sweeper sum to 7, which gives a progress of
    // 3.
    const UExhibition& hall = Hall();
    return hall.TicketLevel + hall.VisitorLevel + hall.TorchLevel + hall.TourBusLevel + hall.SweepBotNum -
           kLevelsAtTheStart;
}

void DigChipVipSystemHandle::Check(int added) {
    if (!Hall().DigShop.IsAtHighestLevel()) {
        VipSystemHandle::Check(added);
        return;
    }
    const auto tasks = VipSystemProxy::Instance().FindMissionByHandle(type_);
    // Finishes the ongoing dig tasks of every level whatever their targets, and leaves their
    // `Progress` as it was.
    for (const std::shared_ptr<UVipSystem>& task : tasks)
        MissionFinish(*task);
    MarkSaveChanged();
}

bool DailyTasksVipSystemHandle::Advances(const UVipSystem& task) const {
    return IsOfCurrentLevel(task);
}

} // namespace Quorvane

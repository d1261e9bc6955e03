#include "rewards/vip/vip_tasks.h"

#include <limits>

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

using EType = UVipSystem::EType;
using Tasks = std::vector<std::shared_ptr<UVipSystem>>;

/// The four tracks that are counted start at level 1. The torch's is not among them.
constexpr int kLevelsAtTheStart = 4;

Tasks FindMissionByHandle(EType type) {
    Tasks tasks;
    for (const auto& task : Player().NewVipSystemBook.VipSyetemList) {
        if (task->ProtoId == static_cast<int>(type) && task->Status == UVipSystem::ONGOING && TargetOf(*task))
            tasks.push_back(task);
    }
    return tasks;
}

bool IsOfCurrentLevel(const UVipSystem& task) {
    return LevelOf(task) == Player().NewVipSystemBook.CurrentLevel;
}

int UpgradesBought() {
    const UExhibition& hall = Hall();
    return hall.TicketLevel + hall.VisitorLevel + hall.TorchLevel + hall.TourBusLevel + hall.SweepBotNum -
           kLevelsAtTheStart;
}

int ProgressAfter(const UVipSystem& task, int added) {
    switch (static_cast<EType>(task.ProtoId)) {
    case EType::Level:
        return Hall().Level;
    case EType::LevelUpTimes:
        return UpgradesBought();
    default:
        return static_cast<int>(
            std::min<std::int64_t>(std::int64_t{task.Progress} + added, std::numeric_limits<int>::max()));
    }
}

/// The entry of the row's `task` cell that stands where the task's condition does.
std::string TaskEntry(const UVipSystem& task) {
    const PVIPSystem& row = GetRow<PVIPSystem>(task.Id);
    const std::vector<std::string> conditions = Split(row.condition, '|');
    const std::vector<std::string> entries = Split(row.task, '|');
    for (size_t i = 0; i < std::min(conditions.size(), entries.size()); ++i) {
        if (conditions[i].starts_with(std::to_string(task.ProtoId) + "="))
            return entries[i];
    }
    return {};
}

void MissionFinish(UVipSystem& task) {
    Log::Info("达成条件");
    task.Status = UVipSystem::COMPLETED;
    task.UpdateTime = Util::NowUnixTime();
    if (IsOfCurrentLevel(task))
        VipSystemProxy::Instance().CurrentVipLevelStatus();
    EventTracking::OnVIPInfoChangeEvent(0, 0, TaskEntry(task));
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

void AdvanceVipTasks(EType type, int added) {
    const Tasks tasks = FindMissionByHandle(type);
    if (type == EType::CumulativeLogin) {
        int& lastLoginDay = Player().NewVipSystemBook.LastLoginDay;
        const int today = DateTime::Now().DayOfYear();
        if (lastLoginDay == today)
            return;
        if (!tasks.empty())
            lastLoginDay = today;
    }

    // A shop at its highest level has no more use for digging, so nobody is made to dig for it.
    const bool isWaived = type == EType::DigChip && Hall().DigShop.IsAtHighestLevel();
    for (const std::shared_ptr<UVipSystem>& task : tasks) {
        if (type == EType::DailyTasks && !IsOfCurrentLevel(*task))
            continue;
        if (!isWaived)
            task->Progress = ProgressAfter(*task, added);
        if (isWaived || task->Progress >= TargetOf(*task))
            MissionFinish(*task);
    }
    MarkSaveChanged();
}

} // namespace Quorvane

/*
 * Builds the player's VIP book, routes reported progress to the handle for its type and moves the
 * book from level to level. Startup makes the tasks if there is no book yet, taking over an older
 * one, and then runs the launch checks. CheckVipSystem passes a report to its handle, and
 * FindMissionByHandle lists the tasks still open for a type. CurrentVipLevelStatus makes a level
 * claimable, and ClaimCurrentLevel moves on to the next or ends the book.
 */
#include "rewards/vip/vip_system_proxy.h"

#include "channel/event_tracking.h"
#include "channel/platform_sdk_manager.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/record_list.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

UVipSystemBook& Book() {
    return Player().NewVipSystemBook;
}

/// Takes over the level, the perks and the progress from the book of an older save, which is then dropped.
void MigrateVipSystemData() {
    UVipSystemBook& book = Book();
    // The exchange leaves the old book with Id 0, so it is taken over only once.
    const UVipSystemBook old = std::exchange(Player().VipSystemBook, {});
    book = {old.Id, old.CurrentLevel, old.Status, old.LastLoginDay, old.RewardsList, book.VipSyetemList};
    for (const auto& oldTask : old.VipSyetemList) {
        for (const auto& task : book.VipSyetemList) {
            // Only the type is matched, so old progress reaches that type's tasks on every level.
            // Progress of 500 becomes 300 and completed where the target is 300, but stays 500 and
            // open where it is 1000.
            if (task->ProtoId != oldTask->ProtoId)
                continue;
            const int target = TargetOf(*task).value_or(0);
            task->Progress = std::min(oldTask->Progress, target);
            task->UpdateTime = Util::NowUnixTime();
            if (task->Progress >= target)
                task->Status = UVipSystem::COMPLETED;
        }
    }
}

/// The tasks of all levels are made at once, and advance together.
void VipSystemData() {
    UVipSystemBook& book = Book();
    book = {.Id = 1, .CurrentLevel = 1};
    for (const PVIPSystem& row : Rows<PVIPSystem>()) {
        for (const auto& [type, target] : ConditionsOf(row))
            AddRecord(book.VipSyetemList, {.Id = row.id, .ProtoId = ParseInt(type), .UpdateTime = Util::NowUnixTime()});
    }
    if (Player().VipSystemBook.Id > 0)
        MigrateVipSystemData();
    MarkSaveChanged();
}

std::shared_ptr<UVipSystem> FindTask(int type, int level) {
    std::shared_ptr<UVipSystem> found;
    for (const auto& task : Book().VipSyetemList) {
        if (task->ProtoId == type && LevelOf(*task) == level)
            found = task;
    }
    return found;
}

} // namespace

void VipSystemProxy::Startup() {
    _missionHandleMap.clear();
    // Each key is the number of an EType, by which CheckVipSystem finds the handle. Reports of a
    // type without an entry are dropped.
    _missionHandleMap.emplace(1, std::make_unique<GoldVipSystemHandle>());
    _missionHandleMap.emplace(2, std::make_unique<AdvertisementVipSystemHandle>());
    _missionHandleMap.emplace(3, std::make_unique<LevelVipSystemHandle>());
    _missionHandleMap.emplace(4, std::make_unique<IncisionVipSystemHandle>());
    _missionHandleMap.emplace(5, std::make_unique<SculptureExhibitsVipSystemHandle>());
    _missionHandleMap.emplace(6, std::make_unique<CarvingCraftsVipSystemHandle>());
    _missionHandleMap.emplace(7, std::make_unique<CumulativeLoginVipSystemHandle>());
    _missionHandleMap.emplace(8, std::make_unique<LevelUpTimesVipSystemHandle>());
    _missionHandleMap.emplace(9, std::make_unique<DigChipVipSystemHandle>());
    _missionHandleMap.emplace(10, std::make_unique<DailyTasksVipSystemHandle>());
    if (Book().Id <= 0)
        VipSystemData();
    // Reports are dropped while gameVip is 0 or the book has no Id, so both are settled before the
    // checks below.
    gameVip = PlatformSDKManager::Instance().GetABConfig("game_VIP", 1);
    CheckVipSystem(UVipSystem::EType::Level, 0);
    CheckVipSystem(UVipSystem::EType::LevelUpTimes, 0);
    CheckVipSystem(UVipSystem::EType::CumulativeLogin, 1);
    // The takeover of an older book can complete tasks without any report, so the level is
    // examined here as well.
    CurrentVipLevelStatus();
    SendNotification(VIP_SYSTEM_CHANGED);
}

void VipSystemProxy::CheckVipSystem(UVipSystem::EType type, int added) {
    if (!VipSyatemState() || Book().Status == UVipSystemBook::kAllClaimed)
        return;
    if (const auto handle = _missionHandleMap.find(static_cast<int>(type)); handle != _missionHandleMap.end())
        handle->second->Check(added);
}

const std::vector<std::shared_ptr<UVipSystem>>& VipSystemProxy::FindMissionByHandle(UVipSystem::EType type) {
    // The result is one shared list that the next call clears and refills, so a caller must not
    // hold on to the reference.
    CurrentVipSyetemList.clear();
    for (const auto& task : Book().VipSyetemList) {
        // Tasks of every level are taken, not just the current one's. TargetOf is tested for
        // having a value, so a target of 0 still counts.
        if (task->ProtoId == static_cast<int>(type) && task->Status == UVipSystem::ONGOING && TargetOf(*task))
            CurrentVipSyetemList.push_back(task);
    }
    return CurrentVipSyetemList;
}

bool VipSystemProxy::VipSyatemState() const {
    return gameVip != 0 && Book().Id > 0;
}

int VipSystemProxy::VipSystemRewards(int key) const {
    for (const auto& perk : Book().RewardsList) {
        if (perk->key == std::to_string(key))
            return TryParseInt(perk->value).value_or(0);
    }
    return 0;
}

void VipSystemProxy::CurrentVipLevelStatus() {
    UVipSystemBook& book = Book();
    if (book.Status != UVipSystemBook::kWorking)
        return;
    Log::Info("有任务完成刷新是否可升级");
    const PVIPSystem* row = FindRow<PVIPSystem>(book.CurrentLevel);
    if (book.CurrentLevel > HighestLevel() || !row)
        return;

    // Every condition must be completed; a row without conditions is claimable at once.
    for (const auto& [type, target] : ConditionsOf(*row)) {
        const std::shared_ptr<UVipSystem> task = FindTask(ParseInt(type), book.CurrentLevel);
        if (!task || task->Status != UVipSystem::COMPLETED)
            return;
    }
    book.Status = UVipSystemBook::kClaimable;
    Log::Info("当前等级{}", book.CurrentLevel);
    SendNotification(VIP_SYSTEM_CHANGED);
}

int VipSystemProxy::CheckHandleProgress(int key, int level) const {
    const std::shared_ptr<UVipSystem> task = FindTask(key, level);
    return task ? task->Progress : 0;
}

void VipSystemProxy::ClaimCurrentLevel() {
    UVipSystemBook& book = Book();
    book.RewardsList.clear();
    for (const auto& [key, value] : Util::SplitStringToMap(GetRow<PVIPSystem>(book.CurrentLevel).rewards, '='))
        AddRecord(book.RewardsList, {key, value});
    MarkSaveChanged();

    // With a highest level of 3, claiming 2 moves the book to 3 and back to working, while
    // claiming 3 leaves it at 3 as all claimed, after which CheckVipSystem drops further reports.
    if (book.CurrentLevel >= HighestLevel()) {
        book.Status = UVipSystemBook::kAllClaimed;
        return;
    }
    ++book.CurrentLevel;
    // CurrentVipLevelStatus examines a level only while the book is working, so the new level
    // needs this to become claimable.
    book.Status = UVipSystemBook::kWorking;
    CheckVipSystem(UVipSystem::EType::CumulativeLogin, 1);
    EventTracking::OnVIPInfoChangeEvent(0, book.CurrentLevel, "0");
}

int VipSystemProxy::HighestLevel() {
    return ConfigInt(Const::KEY_VIP_SYSTEM_COUNT);
}

} // namespace Quorvane

#pragma once

#include <optional>
#include <string>

#include "platform/core/ordered_map.h"
#include "rewards/records/vip_records.h"

namespace Quorvane {

/// A level's targets by the number of their type.
OrderedMap<std::string> ConditionsOf(const PVIPSystem& row);

// The book is built once, so a task may outlive its row or its condition. It then has neither target nor level.
std::optional<int> TargetOf(const UVipSystem& task);
std::optional<int> LevelOf(const UVipSystem& task);

/// Turns a report into progress on the ongoing tasks of its type, and completes those that reach their target.
void AdvanceVipTasks(UVipSystem::EType type, int added);

} // namespace Quorvane

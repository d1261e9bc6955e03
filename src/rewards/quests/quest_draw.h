#pragma once

#include <span>
#include <vector>

#include "rewards/records/quest_records.h"

namespace Quorvane {

/// The ids of up to `count` rows, drawn by weight and at most one from each group. Rows that ask for a larger
/// fish-food store than `capacityLevel` take no part.
std::vector<int> RandomQuests(int count, std::span<const PQuest* const> rows, int capacityLevel);

} // namespace Quorvane

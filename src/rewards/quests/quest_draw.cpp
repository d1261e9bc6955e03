#include "rewards/quests/quest_draw.h"

#include <algorithm>

#include "platform/core/random.h"

namespace Quorvane {
namespace {

struct Group {
    int number = 0;
    int weight = 0;
    std::vector<PQuest> rows;
};

struct WeightTable {
    std::vector<Group> groups;
    int total = 0;
};

/// Groups below 1 and rows below 1 are never drawn, yet their weight counts, so a draw can come to nothing.
WeightTable SummatWeight(std::span<const PQuest* const> rows, int capacityLevel) {
    WeightTable table;
    for (const PQuest* row : rows) {
        if (row->weightcon >= 1 && capacityLevel < row->weightcon)
            continue;
        table.total += row->group == 0 ? 2 * row->weight : row->weight;
        if (row->group < 1)
            continue;
        auto group = std::ranges::find(table.groups, row->group, &Group::number);
        if (group == table.groups.end())
            group = table.groups.insert(group, {row->group});
        group->weight += row->weight;
        if (row->id >= 1)
            group->rows.push_back(*row);
    }
    return table;
}

/// A draw that uses up an entry's weight exactly still takes it, so the first entry has one chance more than its
/// weight and the last has one fewer.
template <class Entries>
auto DrawByWeight(Entries& entries, int total) {
    int draw = Random::Range(0, total);
    return std::ranges::find_if(entries, [&draw](const auto& entry) { return (draw -= entry.weight) <= 0; });
}

} // namespace

std::vector<int> RandomQuests(int count, std::span<const PQuest* const> rows, int capacityLevel) {
    WeightTable table = SummatWeight(rows, capacityLevel);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const auto group = DrawByWeight(table.groups, table.total);
        if (group == table.groups.end())
            continue;
        if (const auto row = DrawByWeight(group->rows, group->weight); row != group->rows.end())
            ids.push_back(row->id);
        table.total -= group->weight;
        table.groups.erase(group);
    }
    return ids;
}

} // namespace Quorvane

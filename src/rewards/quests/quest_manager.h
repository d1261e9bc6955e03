#pragma once

#include <memory>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "rewards/records/quest.h"

namespace Quorvane {

/// Draws the daily quests and the garden's tasks, and advances them as the game reports what the player does.
class QuestManager final : public SingletonForMono<QuestManager> {
public:
    void Startup() override;

    /// Reports progress. Dropped before start-up and below the hall level that opens quests.
    void Validate(Quest::Condition condition, int addition, int total = 0);

    /// Marks a completed quest as claimed, and says whether it was one. The caller grants the reward.
    bool Finish(const std::shared_ptr<Quest>& quest);

    /// Draws new daily quests when the day has changed.
    void CheckUpdate();
    void RefreshVillaTask();

    std::vector<std::shared_ptr<Quest>> QuestList1();
    std::vector<std::shared_ptr<Quest>> VillaQuestList();

    // How many quests wait to be claimed.
    int GetRedpoint(Quest::Type type);
    int Redpoints() { return GetRedpoint(Quest::Type::Daily); }
    int RedpointVillaTask() { return GetRedpoint(Quest::Type::Villa); }

    bool Prepared = false;
};

} // namespace Quorvane

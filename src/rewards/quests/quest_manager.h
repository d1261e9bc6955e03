#pragma once

#include <memory>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "rewards/records/quest.h"

namespace Quorvane {

/// Draws the daily quests and the garden's tasks, and advances them as the game reports what the player does.
/// Quests are shared, so one that a window holds outlives a redraw.
class QuestManager final : public SingletonForMono<QuestManager> {
public:
    using Quests = std::vector<std::shared_ptr<Quest>>;

    void Startup() override;
    void OnDestory() override;

    /// Reports progress. Dropped before start-up and below the hall level that opens quests.
    /// No daily quest or garden task looks at `total`.
    void Validate(Quest::Condition condition, int addition, int total = 0);

    /// Marks a completed quest as claimed, and says whether it was one. The caller grants the reward.
    bool Finish(const std::shared_ptr<Quest>& quest);

    /// Draws new daily quests when the day has changed. The garden's tasks stay until the next launch.
    void CheckUpdate();
    void RefreshVillaTask();

    // The header first, then what can be claimed, what is under way and what has been claimed.
    Quests QuestList1();
    Quests VillaQuestList();

    // How many quests wait to be claimed.
    int GetRedpoint(Quest::Type type) const;
    int Redpoints() const { return GetRedpoint(Quest::Type::Daily); }
    int RedpointVillaTask() const { return GetRedpoint(Quest::Type::Villa); }

    bool Prepared = false;

private:
    void OnFocus(bool focused) override;
    void ValidateQuest(const std::shared_ptr<Quest>& quest, int addition);
    void UpdateDailyQuestList();
    void UpdateVillaQuestList();
    void ReloadQuestLists();

    Quests daily_;
    Quests villa_;
};

} // namespace Quorvane

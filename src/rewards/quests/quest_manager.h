#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "platform/core/date_time.h"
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
    int GetRedpoint(Quest::Type type);
    int Redpoints() { return GetRedpoint(Quest::Type::Daily); }
    int RedpointVillaTask() { return GetRedpoint(Quest::Type::Villa); }

    bool Prepared = false;

private:
    using Records = std::vector<std::shared_ptr<UQuest>>;

    void OnFocus(bool focused) override;
    void Prepare();
    void Tryload();
    bool IsDayChanged() const;
    void ValidateQuest(const std::shared_ptr<Quest>& quest, int addition);
    void UpdateDailyQuestList();
    void UpdateVillaQuestList();
    Records RandomQuests(Quest::Type type) const;
    void CommitTransactions();
    void ReloadDailyQuestList();
    void ReloadVillaQuestList();
    Quests QuestsOf(Quest::Type type) const;
    void UpdateQuestValidators();
    static void SortQuestList(Quests& quests);

    /// Every row of the table by its type, in the table's order.
    std::map<Quest::Type, std::vector<const PQuest*>> m_Depository;
    /// The records of the daily quests and the garden's tasks, shared with the save.
    std::map<Quest::Type, Records> m_Repository;
    std::map<Quest::Type, Quests> m_Management;
    /// The quests that were under way when the lists were last drawn or loaded, by what they wait for.
    std::map<Quest::Condition, Quests> m_Validators;
    /// How many quests of a type wait to be claimed. Dropped whenever a quest changes state or a list is drawn.
    std::map<Quest::Type, int> m_Redpoints;
    /// Empty before the first draw.
    std::optional<DateTime> m_UpdateTime;
};

} // namespace Quorvane

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rewards/records/quest_records.h"

namespace Quorvane {

/// A quest's row paired with its save record. Changing the quest changes the save.
class Quest {
public:
    enum class Type { Daily = 1, Achieve = 2, Villa = 3 };

    /// The nested quest heads the daily list and counts the normal ones.
    enum class Subclass { Normal = 1, Nested = 2 };

    /// None is in progress, Complete can be claimed, Finished has been.
    enum class Status { Finished = -1, None = 0, Complete = 1 };

    /// What the game reports to QuestManager::Validate.
    enum class Condition {
        None = 0,
        Completion = 1000,
        Earn_Star = 1001,
        Earn_Gold = 1002,
        Cost_Gold = 1003,
        Cutt_Stone = 1004,      ///< A carving was finished.
        Identification1 = 1005, ///< A first window was cut into a stone.
        Identification2 = 1006, ///< An inspection found the core.
        Identification3 = 1007,
        Sell_Stone = 1008,
        Carv_Jewel = 1009,
        Sweep_Booth = 1010, ///< A table was repaired.
        Store_Level = 1012,
        Digging_Jade = 1013,
        Advertising = 1014,
        OnlineTime = 1015,
        PickupGold = 1016,
    };

    struct Validation {
        Condition condition = Condition::None;
        int parameter = 0; ///< The target.
    };

    struct Reward {
        int id = 0;
        int count = 0;
    };

    Quest(const PQuest& row, std::shared_ptr<UQuest> record) : pQuest(&row), uQuest(std::move(record)) {}

    int qid() const { return pQuest->id; }
    Type type() const { return static_cast<Type>(pQuest->type); }
    Subclass subclass() const { return static_cast<Subclass>(pQuest->subclass); }

    // Without a record a quest is in progress at 0, and stays so.
    Status status() const;
    void SetStatus(Status status);
    int amount() const;
    void SetAmount(int amount);

    // The row's cells, parsed on first use. A malformed cell throws.
    const Validation& validation() const;
    const std::vector<Reward>& rewards() const;
    /// The reward that the windows show and grant, or null.
    const Reward* reward0() const;

    const PQuest* pQuest;
    std::shared_ptr<UQuest> uQuest;

private:
    Validation GetValidation() const;
    std::vector<Reward> GetRewards() const;

    mutable std::optional<Validation> validation_;
    mutable std::optional<std::vector<Reward>> rewards_;
};

} // namespace Quorvane

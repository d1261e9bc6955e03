#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// A daily quest or garden task. Quest reads its two packed cells.
struct PQuest {
    int id = 0;
    int icon = 0;
    std::string title;
    std::string content;
    std::string rewards;   ///< A JSON object of item id to count.
    std::string condition; ///< "<Quest::Condition>=<target>".
    int group = 0;         ///< A draw takes at most one row of a group.
    int type = 0;
    int subclass = 0;
    int weight = 0;
    int priority = 0;
    int weightcon = 0; ///< The fish-food capacity level from which the row can be drawn.

    FIELDS(id, icon, title, content, rewards, condition, group, type, subclass, weight, priority, weightcon)
};

/// The progress of one quest.
struct UQuest {
    int Id = 0;
    int ProtoId = 0;
    int Amount = 0;
    int Status = 0; ///< A Quest::Status.

    FIELDS(Id, ProtoId, Amount, Status)

    UQuest() = default;
    explicit UQuest(int questId) : Id(questId), ProtoId(questId) {}
};

/// The quests that were drawn last.
struct UQuestRecord {
    std::vector<std::shared_ptr<UQuest>> List1; ///< Daily quests.
    std::vector<std::shared_ptr<UQuest>> List2; ///< Always empty.
    std::vector<std::shared_ptr<UQuest>> List3; ///< Garden tasks.
    int64_t UpdateTime = 0;                     ///< When they were drawn; 0 before the first draw.

    FIELDS(List1, List2, List3, UpdateTime)
};

} // namespace Quorvane

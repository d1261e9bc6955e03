/*
 * Reads and writes a quest's progress through its save record, and parses the packed cells of its
 * table row when they are first asked for.
 */
#include "rewards/records/quest.h"

#include <nlohmann/json.hpp>

#include "platform/core/text.h"

namespace Quorvane {

Quest::Status Quest::status() const {
    return uQuest ? static_cast<Status>(uQuest->Status) : Status::None;
}

void Quest::SetStatus(Status status) {
    if (uQuest)
        uQuest->Status = static_cast<int>(status);
}

int Quest::amount() const {
    return uQuest ? uQuest->Amount : 0;
}

void Quest::SetAmount(int amount) {
    if (uQuest)
        uQuest->Amount = amount;
}

const Quest::Validation& Quest::validation() const {
    // If the parse throws, nothing is stored, so the next call parses and throws again.
    if (!validation_)
        validation_ = GetValidation();
    return *validation_;
}

const std::vector<Quest::Reward>& Quest::rewards() const {
    if (!rewards_)
        rewards_ = GetRewards();
    return *rewards_;
}

const Quest::Reward* Quest::reward0() const {
    return rewards().empty() ? nullptr : &rewards().front();
}

Quest::Validation Quest::GetValidation() const {
    if (pQuest->condition.empty())
        return {};
    const std::vector<std::string> parts = Split(pQuest->condition, '=');
    if (parts.size() < 2)
        throw ParseError(pQuest->condition, "a condition and a target");
    // "1001=50" gives Earn_Star with a target of 50.
    return {static_cast<Condition>(ParseInt(parts[0])), ParseInt(parts[1])};
}

std::vector<Quest::Reward> Quest::GetRewards() const {
    std::vector<Reward> list;
    // The ordered variant keeps the members as written, which decides what reward0 returns:
    // {"9":1,"2":5} puts item 9 first.
    const auto members = nlohmann::ordered_json::parse(pQuest->rewards);
    // A count may be quoted or plain; "5" and 5 both give 5.
    for (const auto& [item, count] : members.get_ref<const nlohmann::ordered_json::object_t&>())
        list.push_back({ParseInt(item), ParseInt(count.is_string() ? count.get<std::string>() : count.dump())});
    return list;
}

} // namespace Quorvane

#include "rewards/quests/quest_manager.h"

namespace Quorvane {

void QuestManager::Startup() {
    // UNBUILT
}

void QuestManager::Validate(Quest::Condition /*condition*/, int /*addition*/, int /*total*/) {
    // UNBUILT
}

bool QuestManager::Finish(const std::shared_ptr<Quest>& /*quest*/) {
    return {}; // UNBUILT
}

void QuestManager::CheckUpdate() {
    // UNBUILT
}

void QuestManager::RefreshVillaTask() {
    // UNBUILT
}

std::vector<std::shared_ptr<Quest>> QuestManager::QuestList1() {
    return {}; // UNBUILT
}

std::vector<std::shared_ptr<Quest>> QuestManager::VillaQuestList() {
    return {}; // UNBUILT
}

int QuestManager::GetRedpoint(Quest::Type /*type*/) {
    return {}; // UNBUILT
}

} // namespace Quorvane

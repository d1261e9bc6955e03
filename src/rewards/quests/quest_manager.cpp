#include "rewards/quests/quest_manager.h"

#include <limits>

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "rewards/quests/quest_draw.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr int kQuestsDrawn = 4;

using Records = std::vector<std::shared_ptr<UQuest>>;

/// A clock that is set back changes nothing until it has passed the stored day again.
bool IsDayChanged() {
    const std::int64_t drawnAt = Hall().QuestRecord.UpdateTime;
    return drawnAt == 0 || DayCode(Util::ConvertLocalTime(drawnAt)) < DayCode(DateTime::Now());
}

std::vector<const PQuest*> RowsOf(Quest::Type type, Quest::Subclass subclass) {
    std::vector<const PQuest*> rows;
    for (const PQuest& row : Rows<PQuest>()) {
        if (row.type == static_cast<int>(type) && row.subclass == static_cast<int>(subclass))
            rows.push_back(&row);
    }
    return rows;
}

/// Both lists share the one moment of their last draw.
void DrawInto(Records& records, Quest::Type type) {
    const std::vector<const PQuest*> rows = RowsOf(type, Quest::Subclass::Normal);
    for (const int id : RandomQuests(kQuestsDrawn, rows, Hall().Villa.FishFoodCapacityLevel))
        records.push_back(std::make_shared<UQuest>(id));
    Hall().QuestRecord.UpdateTime = Util::NowUnixTime();
    MarkSaveChanged();
}

/// A record whose row has left the table is passed over, but stays in the save.
QuestManager::Quests QuestsOf(const Records& records, Quest::Type type) {
    QuestManager::Quests quests;
    for (const std::shared_ptr<UQuest>& record : records) {
        const PQuest* row = FindRow<PQuest>(record->ProtoId);
        if (row && row->type == static_cast<int>(type))
            quests.push_back(std::make_shared<Quest>(*row, record));
    }
    return quests;
}

QuestManager::Quests Sorted(QuestManager::Quests quests) {
    std::ranges::sort(quests, std::greater(), [](const std::shared_ptr<Quest>& quest) {
        return std::tuple(quest->subclass(), quest->status(), quest->pQuest->priority, -quest->qid());
    });
    return quests;
}

} // namespace

void QuestManager::Startup() {
    Prepared = true;
    if (IsDayChanged()) {
        UpdateDailyQuestList();
        UpdateVillaQuestList();
    }
    ReloadQuestLists();
}

void QuestManager::OnDestory() {
    daily_.clear();
    villa_.clear();
    Prepared = false;
}

void QuestManager::OnFocus(bool focused) {
    if (focused)
        CheckUpdate();
}

void QuestManager::CheckUpdate() {
    if (!Prepared || !IsDayChanged())
        return;
    UpdateDailyQuestList();
    ReloadQuestLists();
    SendNotification(QUEST_REFRESHED);
}

void QuestManager::RefreshVillaTask() {
    UpdateVillaQuestList();
    ReloadQuestLists();
}

void QuestManager::UpdateDailyQuestList() {
    Records& records = Hall().QuestRecord.List1;
    records.clear();
    if (const auto headers = RowsOf(Quest::Type::Daily, Quest::Subclass::Nested); !headers.empty())
        records.push_back(std::make_shared<UQuest>(headers.front()->id));
    DrawInto(records, Quest::Type::Daily);
}

void QuestManager::UpdateVillaQuestList() {
    Hall().VillTaskRecord.List3.clear();
    DrawInto(Hall().VillTaskRecord.List3, Quest::Type::Villa);
}

void QuestManager::ReloadQuestLists() {
    daily_ = Sorted(QuestsOf(Hall().QuestRecord.List1, Quest::Type::Daily));
    villa_ = Sorted(QuestsOf(Hall().VillTaskRecord.List3, Quest::Type::Villa));
}

void QuestManager::Validate(Quest::Condition condition, int addition, int /*total*/) {
    CheckUpdate();
    if (!Prepared || Hall().Level < ConfigInt(Const::KEY_QUEST_UNLOCK_LEVEL))
        return;

    // Copies, because a completion reports in its turn and that report may redraw the lists.
    for (const Quests& quests : {daily_, villa_}) {
        for (const std::shared_ptr<Quest>& quest : quests) {
            if (quest->status() == Quest::Status::None && quest->validation().condition == condition)
                ValidateQuest(quest, std::max(addition, 0));
        }
    }
}

void QuestManager::ValidateQuest(const std::shared_ptr<Quest>& quest, int addition) {
    quest->SetAmount(std::min(quest->amount(), std::numeric_limits<int>::max() - addition) + addition);
    MarkSaveChanged();
    if (quest->amount() < quest->validation().parameter)
        return;

    quest->SetStatus(Quest::Status::Complete);
    SendNotification(QUEST_COMPLETED, quest);
    if (quest->type() != Quest::Type::Daily)
        return;
    if (quest->subclass() == Quest::Subclass::Normal)
        Validate(Quest::Condition::Completion, 1);
    else
        VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::DailyTasks, 1);
}

bool QuestManager::Finish(const std::shared_ptr<Quest>& quest) {
    if (!Prepared || !quest || quest->status() != Quest::Status::Complete)
        return false;
    quest->SetStatus(Quest::Status::Finished);
    MarkSaveChanged();
    SendNotification(QUEST_FINISHED, quest);
    return true;
}

QuestManager::Quests QuestManager::QuestList1() {
    return Sorted(daily_);
}

QuestManager::Quests QuestManager::VillaQuestList() {
    if (villa_.empty())
        RefreshVillaTask();
    return Sorted(villa_);
}

int QuestManager::GetRedpoint(Quest::Type type) const {
    const auto isWaiting = [type](const std::shared_ptr<Quest>& quest) {
        return quest->type() == type && quest->status() == Quest::Status::Complete;
    };
    return static_cast<int>(std::ranges::count_if(daily_, isWaiting) + std::ranges::count_if(villa_, isWaiting));
}

} // namespace Quorvane

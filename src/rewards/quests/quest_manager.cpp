/*
 * Draws the daily quests and the garden's tasks, advances them on reported progress and keeps
 * their records in the save. Records go from m_Repository to m_Management, which pairs them with
 * their table rows, and then to m_Validators, which indexes the quests under way by condition. A
 * redraw must keep that order: update, commit, reload, rebuild the index. Validate looks up the
 * quests that wait for a condition, and a completion may report in its turn. Finish turns a
 * complete quest into a claimed one.
 */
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

/// The stored moment is the Unix time of the draw, to the nearest second.
std::int64_t ToTimeStamp(DateTime moment) {
    // Half a second is added before the division truncates, so 10.6 s becomes 11 and 10.4 s
    // becomes 10.
    return (moment.UnixTicks() + DateTime::kTicksPerSecond / 2) / DateTime::kTicksPerSecond;
}

DateTime ToDateTime(std::int64_t stamp) {
    return Util::ConvertLocalTime(stamp);
}

} // namespace

void QuestManager::Startup() {
    Prepare();
    Tryload();
}

void QuestManager::Prepare() {
    if (Prepared)
        return;
    for (const PQuest& row : TableManager::Instance().GetPQuestData())
        m_Depository[static_cast<Quest::Type>(row.type)].push_back(&row);
    // Copying a list copies only the pointers, so progress set on a quest reaches the save's own
    // record at once.
    m_Repository[Quest::Type::Daily] = Hall().QuestRecord.List1;
    m_Repository[Quest::Type::Villa] = Hall().VillTaskRecord.List3;
    // A hall that has never drawn any quests has no moment of a draw.
    if (const std::int64_t stamp = Hall().QuestRecord.UpdateTime; stamp != 0)
        m_UpdateTime = ToDateTime(stamp);
    Prepared = true;
}

void QuestManager::Tryload() {
    if (!Prepared)
        return;
    if (IsDayChanged()) {
        UpdateDailyQuestList();
        UpdateVillaQuestList();
        CommitTransactions();
    }
    ReloadDailyQuestList();
    ReloadVillaQuestList();
    UpdateQuestValidators();
}

void QuestManager::OnDestory() {
    // Prepare appends to the depository, so without this a second Startup would list each row
    // twice.
    m_Depository.clear();
    m_Repository.clear();
    m_Management.clear();
    m_Validators.clear();
    m_Redpoints.clear();
    m_UpdateTime.reset();
    Prepared = false;
}

void QuestManager::OnFocus(bool focused) {
    if (focused)
        CheckUpdate();
}

/// A clock that is set back changes nothing until it has passed the stored day again.
bool QuestManager::IsDayChanged() const {
    // A missing moment counts as a changed day, which gives a new hall its first draw. Days are
    // compared rather than hours, so a draw at 23:59 is out of date two minutes later.
    return !m_UpdateTime || DayCode(*m_UpdateTime) < DayCode(DateTime::Now());
}

void QuestManager::CheckUpdate() {
    if (!Prepared || !IsDayChanged())
        return;
    m_Redpoints.clear();
    UpdateDailyQuestList();
    CommitTransactions();
    ReloadDailyQuestList();
    UpdateQuestValidators();
    SendNotification(QUEST_REFRESHED);
}

void QuestManager::RefreshVillaTask() {
    m_Redpoints.clear();
    UpdateVillaQuestList();
    CommitTransactions();
    ReloadVillaQuestList();
    UpdateQuestValidators();
}

void QuestManager::UpdateDailyQuestList() {
    Records records;
    const auto& rows = m_Depository[Quest::Type::Daily];
    // The header is not left to chance: the first nested row of the table is taken, and without
    // one the list holds normal quests only.
    const auto header = std::ranges::find(rows, static_cast<int>(Quest::Subclass::Nested), &PQuest::subclass);
    if (header != rows.end())
        records.push_back(std::make_shared<UQuest>((*header)->id));
    std::ranges::move(RandomQuests(Quest::Type::Daily), std::back_inserter(records));
    m_Repository[Quest::Type::Daily] = std::move(records);
    m_UpdateTime = DateTime::Now();
}

/// Both lists share the one moment of their last draw.
void QuestManager::UpdateVillaQuestList() {
    m_Repository[Quest::Type::Villa] = RandomQuests(Quest::Type::Villa);
    m_UpdateTime = DateTime::Now();
}

QuestManager::Records QuestManager::RandomQuests(Quest::Type type) const {
    std::vector<const PQuest*> rows;
    if (const auto ofType = m_Depository.find(type); ofType != m_Depository.end())
        std::ranges::copy_if(ofType->second, std::back_inserter(rows), [](const PQuest* row) {
            return row->subclass == static_cast<int>(Quest::Subclass::Normal);
        });
    Records records;
    for (const int id : Quorvane::RandomQuests(kQuestsDrawn, rows, Hall().Villa.FishFoodCapacityLevel))
        records.push_back(std::make_shared<UQuest>(id));
    return records;
}

void QuestManager::CommitTransactions() {
    Hall().QuestRecord.List1 = m_Repository[Quest::Type::Daily];
    Hall().VillTaskRecord.List3 = m_Repository[Quest::Type::Villa];
    Hall().QuestRecord.UpdateTime = m_UpdateTime ? ToTimeStamp(*m_UpdateTime) : 0;
    MarkSaveChanged();
}

void QuestManager::ReloadDailyQuestList() {
    m_Management[Quest::Type::Daily] = QuestsOf(Quest::Type::Daily);
}

void QuestManager::ReloadVillaQuestList() {
    m_Management[Quest::Type::Villa] = QuestsOf(Quest::Type::Villa);
}

/// A record whose row has left the table is passed over, but stays in the save.
QuestManager::Quests QuestManager::QuestsOf(Quest::Type type) const {
    Quests quests;
    const auto records = m_Repository.find(type);
    if (records == m_Repository.end())
        return quests;
    for (const std::shared_ptr<UQuest>& record : records->second) {
        const PQuest* row = FindRow<PQuest>(record->ProtoId);
        if (row && row->type == static_cast<int>(type))
            quests.push_back(std::make_shared<Quest>(*row, record));
    }
    SortQuestList(quests);
    return quests;
}

void QuestManager::UpdateQuestValidators() {
    m_Validators.clear();
    for (const Quest::Type type : {Quest::Type::Daily, Quest::Type::Villa}) {
        for (const std::shared_ptr<Quest>& quest : m_Management[type]) {
            if (quest->status() == Quest::Status::None)
                m_Validators[quest->validation().condition].push_back(quest);
        }
    }
}

void QuestManager::SortQuestList(Quests& quests) {
    // Every key sorts downwards: nested (2) before normal (1), then complete (1), in progress (0)
    // and claimed (-1), then the higher priority. The id is negated to turn its order round, so of
    // ids 5 and 8 with the other keys equal, 5 comes first.
    std::ranges::sort(quests, std::greater(), [](const std::shared_ptr<Quest>& quest) {
        return std::tuple(quest->subclass(), quest->status(), quest->pQuest->priority, -quest->qid());
    });
}

void QuestManager::Validate(Quest::Condition condition, int addition, int /*total*/) {
    // A report on a new day must count towards that day's quests, so the redraw comes before the
    // lookup.
    CheckUpdate();
    if (!Prepared || Hall().Level < ConfigInt(Const::KEY_QUEST_UNLOCK_LEVEL))
        return;
    const auto listeners = m_Validators.find(condition);
    if (listeners == m_Validators.end())
        return;

    m_Redpoints.clear();
    // A copy, because a completion reports in its turn, and that report may redraw the lists and rebuild the index.
    const Quests quests = listeners->second;
    for (const std::shared_ptr<Quest>& quest : quests) {
        // The index is not rebuilt when a quest completes, and a further report from within this
        // loop may complete a later entry, so the status is tested again. A negative addition
        // counts as 0.
        if (quest->status() == Quest::Status::None)
            ValidateQuest(quest, std::max(addition, 0));
    }
    CommitTransactions();
}

void QuestManager::ValidateQuest(const std::shared_ptr<Quest>& quest, int addition) {
    // The amount is capped before the sum so that it cannot overflow: at the maximum less 3, an
    // addition of 10 first lowers it to the maximum less 10 and then gives exactly the maximum.
    quest->SetAmount(std::min(quest->amount(), std::numeric_limits<int>::max() - addition) + addition);
    if (quest->amount() < quest->validation().parameter)
        return;

    quest->SetStatus(Quest::Status::Complete);
    // The listeners count what can be claimed, and the next completion of this report must count again.
    m_Redpoints.clear();
    SendNotification(QUEST_COMPLETED, quest);
    if (quest->type() != Quest::Type::Daily)
        return;
    // A completed normal quest advances the header through a second report. The header reports to
    // the VIP tasks instead, and garden tasks report to neither.
    if (quest->subclass() == Quest::Subclass::Normal)
        Validate(Quest::Condition::Completion, 1);
    else
        VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::DailyTasks, 1);
}

bool QuestManager::Finish(const std::shared_ptr<Quest>& quest) {
    // A second call finds the quest Finished and returns false, so a caller who grants on true
    // grants once.
    if (!Prepared || !quest || quest->status() != Quest::Status::Complete)
        return false;
    quest->SetStatus(Quest::Status::Finished);
    m_Redpoints.clear();
    SortQuestList(m_Management[quest->type()]);
    CommitTransactions();
    SendNotification(QUEST_FINISHED, quest);
    return true;
}

QuestManager::Quests QuestManager::QuestList1() {
    Quests& quests = m_Management[Quest::Type::Daily];
    // Validate changes statuses without sorting, so the list is sorted here. The caller gets its
    // own vector of the shared quests, which a redraw does not disturb.
    SortQuestList(quests);
    return quests;
}

QuestManager::Quests QuestManager::VillaQuestList() {
    if (m_Management[Quest::Type::Villa].empty())
        RefreshVillaTask();
    Quests& quests = m_Management[Quest::Type::Villa];
    SortQuestList(quests);
    return quests;
}

int QuestManager::GetRedpoint(Quest::Type type) {
    if (const auto cached = m_Redpoints.find(type); cached != m_Redpoints.end())
        return cached->second;
    const int waiting = static_cast<int>(std::ranges::count(m_Management[type], Quest::Status::Complete,
                                                            [](const auto& quest) { return quest->status(); }));
    return m_Redpoints[type] = waiting;
}

} // namespace Quorvane

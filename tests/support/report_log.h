#pragma once

#include <string>
#include <vector>

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/publisher/local_publisher.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {

/// Hears what gameplay tells the quests, the VIP system, the novice missions and the analytics, in a world whose
/// save is loaded. It replaces the quest and VIP rows by its own: a garden task for every condition that any report
/// completes, reopened at once so that the next report is heard too; and one VIP level with a task of every kind that
/// nothing completes. The hall is raised to the level from which the quests listen.
class ReportLog final : public Object {
public:
    ReportLog() {
        ExNotify::Instance().RegisterNotify(QUEST_COMPLETED, &ReportLog::HearQuest, this);
        ExNotify::Instance().RegisterNotify(NOVICE_MISSION_CHANGED, &ReportLog::HearMission, this);
        Hall().Level = std::max(Hall().Level, ConfigInt("QuestUnlockLevel"));
        ListenToEveryCondition();
        CountEveryVipKind();
        Forget();
    }
    ~ReportLog() { ExNotify::Instance().UnRegisterNotify(this); }

    /// Forgets what has been heard so far.
    void Forget() {
        for (const auto& task : Player().NewVipSystemBook.VipSyetemList)
            task->Progress = SetsItsProgress(task->ProtoId) ? kUnset : 0;
        Events();
        quests_.clear();
        missions_.clear();
    }

    /// Each report to the quests, in order, as its condition and its addition: "Cost_Gold +200".
    std::vector<std::string> Quests() { return std::exchange(quests_, {}); }

    /// What the VIP tasks were given, by kind: "Gold +50" for an addition, "Level =2" for a kind that sets its value.
    std::vector<std::string> Vip() {
        std::vector<std::string> heard;
        for (const auto& task : Player().NewVipSystemBook.VipSyetemList) {
            const bool sets = SetsItsProgress(task->ProtoId);
            if (task->Progress != (sets ? kUnset : 0))
                heard.push_back(Format(sets ? "{0} ={1}" : "{0} +{1}", kVipKinds[task->ProtoId], task->Progress));
            task->Progress = sets ? kUnset : 0;
        }
        return heard;
    }

    /// Each change of the current novice mission: its description, and "done" or "counted".
    std::vector<std::string> Missions() { return std::exchange(missions_, {}); }

    /// The analytics events, each without the values that every event ends with: label {"key":value,...}.
    static std::vector<std::string> Events() {
        const auto& file = Service<LocalPublisher>().AnalyticsFile();
        std::vector<std::string> events;
        for (const std::string& line : SplitNonEmpty(Files::ReadIfPresent(file).value_or(""), '\n')) {
            std::string own = line.substr(0, line.find(R"("app_id")"));
            if (own.ends_with(','))
                own.pop_back();
            events.push_back(own + "}");
        }
        std::filesystem::remove(file);
        return events;
    }

private:
    static constexpr int kNever = 1'000'000'000;
    static constexpr int kUnset = -1;

    static constexpr std::pair<int, const char*> kConditions[] = {
        {1001, "Earn_Star"},       {1002, "Earn_Gold"},       {1003, "Cost_Gold"},    {1004, "Cutt_Stone"},
        {1005, "Identification1"}, {1006, "Identification2"}, {1008, "Sell_Stone"},   {1009, "Carv_Jewel"},
        {1010, "Sweep_Booth"},     {1012, "Store_Level"},     {1013, "Digging_Jade"}, {1014, "Advertising"},
        {1015, "OnlineTime"},      {1016, "PickupGold"},
    };

    static constexpr const char* kVipKinds[] = {
        "",
        "Gold",
        "Advertisement",
        "Level",
        "Incision",
        "SculptureExhibits",
        "CarvingCrafts",
        "CumulativeLogin",
        "LevelUpTimes",
        "DigChip",
        "DailyTasks",
    };

    /// The hall level and the sum of the upgrade levels are set, not added.
    static bool SetsItsProgress(int kind) { return kind == 3 || kind == 8; }

    /// All the tasks are on the garden's list already, so that none is drawn.
    static void ListenToEveryCondition() {
        std::string rows = "[";
        UQuestRecord tasks{.UpdateTime = Util::NowUnixTime()};
        for (const auto& [condition, name] : kConditions) {
            rows += Format(
                R"({{"id":{0},"title":"{1}","type":3,"subclass":1,"condition":"{0}=0","rewards":"{{\"100006\":1}}"}},)",
                condition, name);
            tasks.List3.push_back(std::make_shared<UQuest>(condition));
        }
        rows.back() = ']';
        TableData<PQuest>::Instance().LoadText(rows);
        Hall().QuestRecord = {.UpdateTime = tasks.UpdateTime};
        Hall().VillTaskRecord = tasks;
        QuestManager::Instance().OnDestory();
        QuestManager::Instance().Startup();
    }

    static void CountEveryVipKind() {
        std::string condition;
        for (int kind = 1; kind < std::ssize(kVipKinds); ++kind)
            condition += Format("{0}={1}|", kind, kNever);
        TableData<PVIPSystem>::Instance().LoadText(Format(R"([{{"id":1,"level":1,"condition":"{0}"}}])", condition));
        Player().NewVipSystemBook = {};
        VipSystemProxy::Instance().Startup();
    }

    void HearQuest(const NotifyArgs& args) {
        const auto quest = args.Args.As<std::shared_ptr<Quest>>();
        quests_.push_back(Format("{0} +{1}", quest->pQuest->title, quest->amount()));
        quest->SetAmount(0);
        quest->SetStatus(Quest::Status::None);
    }

    void HearMission(const NotifyArgs&) {
        const auto mission = NoviceMissionProxy::Instance().CurrentMission();
        missions_.push_back(Format("{0} {1}", GetRow<PNoviceMission>(mission->ProtoId).desc,
                                   mission->Status == UNoviceMission::COMPLETED ? "done" : "counted"));
    }

    std::vector<std::string> quests_;
    std::vector<std::string> missions_;
};

} // namespace Quorvane

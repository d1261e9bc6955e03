/*
 * Moves the player along the mission chain and keeps its state in the player's save. Startup opens
 * the book and accepts the first mission, CheckMission turns reports into progress and completion,
 * and ClaimMissionReward closes the mission, accepts the next and pays. The book's CurrentMission
 * holds a record's Id, not a row's id, and the row is found through that record's ProtoId.
 * Listeners learn of changes through NOVICE_MISSION_CHANGED.
 */
#include "guide/missions/novice_mission_proxy.h"

#include "channel/platform_sdk_manager.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/record_list.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/mission_handles.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kFirstMission = 1;
constexpr size_t kRecordsKept = 4;
constexpr int kVideoMultiplier = 2;

UNoviceMissionBook& Book() {
    return Player().NoviceMissionBook;
}

void SetStatus(UNoviceMission& mission, UNoviceMission::EStatus status) {
    mission.Status = status;
    mission.UpdateTime = Util::NowUnixTime();
}

void AnnounceChange() {
    MarkSaveChanged();
    SendNotification(NOVICE_MISSION_CHANGED);
}

/// False for an item that missions cannot pay.
bool Pay(int itemId, int amount) {
    if (itemId == Const::REWARD_ITEM_DIAMOND)
        Hall().AddDiamond(amount);
    else if (itemId == Const::REWARD_ITEM_GOLD)
        Hall().AddCoin(amount);
    else
        return false;
    MarkSaveChanged();
    SendNotification(itemId == Const::REWARD_ITEM_GOLD ? GOLD_CHANGED : DIAMOND_CHANGED);
    return true;
}

} // namespace

// "5=100" gives item 5 and count 100; further pairs are ignored.
MissionReward RewardOf(const PNoviceMission& pMission) {
    const auto [item, count] = Util::SplitStringToMap(pMission.rewards, '=').First();
    return {ParseInt(item), ParseInt(count)};
}

void NoviceMissionProxy::Startup() {
    // An Id above 0 marks a book that is already open, so later starts leave the player's place in
    // the chain alone.
    if (Book().Id > 0)
        return;
    Book().Id = UserManager::Instance().GenUniqueId();
    Book().CurrentMission = 0;
    AcceptMission(kFirstMission);
    MarkSaveChanged();
}

std::shared_ptr<UNoviceMission> NoviceMissionProxy::CurrentMission() const {
    // Any setting other than 1 hides the current mission, which also stops reports and claims, as
    // they start from this method. The book itself is left untouched.
    if (PlatformSDKManager::Instance().GetABConfig("game_task1", 1) != 1 || Book().CurrentMission <= 0)
        return nullptr;
    return FindRecord(Book().RecordList, &UNoviceMission::Id, Book().CurrentMission);
}

const PNoviceMission* NoviceMissionProxy::OfferedMission() const {
    const std::shared_ptr<UNoviceMission> mission = CurrentMission();
    const PNoviceMission* row = mission ? FindRow<PNoviceMission>(mission->ProtoId) : nullptr;
    return row && row->next > 0 ? row : nullptr;
}

void NoviceMissionProxy::AcceptMission(int id) {
    const PNoviceMission* row = FindRow<PNoviceMission>(id);
    // An unknown id changes nothing: the previous mission stays the current one.
    if (!row)
        return;
    UNoviceMissionBook& book = Book();
    // Makes room before adding, so the list stays at four: with 4 records the oldest goes and the
    // new one takes the last place.
    if (book.RecordList.size() >= kRecordsKept)
        book.RecordList.erase(book.RecordList.begin());
    // The new Id goes into the book and the record alike. Both must be in place before
    // CheckMission below, which finds the mission through them.
    book.CurrentMission = UserManager::Instance().GenUniqueId();
    AddRecord(book.RecordList, {.Id = book.CurrentMission, .ProtoId = id, .UpdateTime = Util::NowUnixTime()});

    // Its target may have been met already.
    CheckMission(static_cast<UNoviceMission::EType>(row->type), 0);
}

void NoviceMissionProxy::CheckMission(UNoviceMission::EType type, int added) {
    const std::shared_ptr<UNoviceMission> mission = CurrentMission();
    const PNoviceMission* row = mission ? FindRow<PNoviceMission>(mission->ProtoId) : nullptr;
    // Reports for another kind, or for a mission already completed or claimed, are dropped. This
    // also keeps a mission from being completed twice.
    if (!row || mission->Status != UNoviceMission::ONGOING || row->type != static_cast<int>(type))
        return;

    const INoviceMissionHandle& handle = HandleOf(*row);
    if (handle.Counts())
        mission->Progress = SaturatedSum(mission->Progress, added);
    const bool isMet = handle.Check(MissionCondition(*row), mission->Progress);
    if (isMet)
        SetStatus(*mission, UNoviceMission::COMPLETED);
    // Counting kinds announce each report because the window shows their progress; the others have
    // news only when the target is met.
    if (isMet || handle.Counts())
        AnnounceChange();
}

void NoviceMissionProxy::SetMission(int missionId) {
    AcceptMission(missionId);
    AnnounceChange();
}

void NoviceMissionProxy::JumpMission(const PNoviceMission& pMission) {
    HandleOf(pMission).Jump(MissionCondition(pMission));
}

void NoviceMissionProxy::ClaimMissionReward(bool byAdv) {
    const std::shared_ptr<UNoviceMission> mission = CurrentMission();
    const PNoviceMission* row = mission ? FindRow<PNoviceMission>(mission->ProtoId) : nullptr;
    if (!row || mission->Status != UNoviceMission::COMPLETED)
        return;
    // Marked before the next mission is accepted, so if that row doesn't exist, the mission that
    // stays current is CLAIMED and can't be claimed again.
    SetStatus(*mission, UNoviceMission::CLAIMED);
    // Accepting may drop old records from the book, but the local shared_ptr and the row pointer
    // don't depend on the list.
    AcceptMission(row->next);
    AnnounceChange();

    const MissionReward reward = RewardOf(*row);
    // A count of 50 pays 50, or 100 after the ad.
    const int amount = reward.count * (byAdv ? kVideoMultiplier : 1);
    // The reward is announced only when it was paid, and with the final amount, so that listeners
    // needn't multiply again.
    if (FindRow<PItem>(reward.itemId) && Pay(reward.itemId, amount))
        SendNotification(NOVICE_MISSION_SHOW_REWARD, ArgList{row, amount});
}

} // namespace Quorvane

/*
 * Puts finished jades on their tables and turns the resulting stars into new rooms. SetJade finds
 * the table and either adds to a collection or replaces the single jade shown. A changed table
 * level goes through SetTableLevel, which recounts the stars, unlocks the rooms they now reach and
 * then notifies listeners. The lookups search the hall's own records and give null for what the
 * player does not have.
 */
#include "hall/records/exhibition.h"

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "platform/core/math.h"
#include "platform/core/text.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"
#include "workshop/records/jade.h"

namespace Quorvane {
namespace {

UExhibitionJade Exhibit(const UJade& jade) {
    return {.ProtoId = jade.ProtoId, .Icon = jade.Icon, .CoreId = jade.CoreId};
}

// The level is stored before the rooms are checked, because that check adds up the stars from the
// tables. Listeners get the difference: from 1 to 3 sends 2, and an unchanged level sends 0.
void SetTableLevel(UExhibition& hall, UExhibitionTable& table, int level) {
    const int change = level - std::exchange(table.Level, level);
    hall.UnlockNewRoomIfStarChanged();
    SendNotification(TABLE_JADE_CHANGED, ArgList{table.ProtoId, change});
}

void ReportProgress(const UExhibition& hall) {
    QuestManager::Instance().Validate(Quest::Condition::Earn_Star, 0, hall.GetStars());
    NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::MakeJade, 0);
}

/// A table that keeps every different jade. A set's level is its share of three stars; a tiger stage has none.
void AddToCollection(UExhibition& hall, UExhibitionTable& table, const PExhibitionTable& row, const UJade& jade) {
    // A jade already in the collection changes nothing and is not reported.
    if (table.HasJade(jade.ProtoId))
        return;
    const std::string& quality = GetRow<PStoneCore>(jade.CoreId).quality;
    const std::string& name = GetRow<PJade>(jade.ProtoId).name;

    AddRecord(table.Jades, Exhibit(jade));
    if (row.IsSet()) {
        // The set's size is the number of ids in the row's comma-separated list. The new jade is
        // already counted and the division rounds down: 2 of 5 jades give 3 * 2 / 5 = 1 star, and
        // only all 5 give 3.
        const size_t setSize = Split(row.jades, ',').size();
        SetTableLevel(hall, table, static_cast<int>(UExhibitionTable::kMaxStars * table.Jades.size() / setSize));
    }
    ReportProgress(hall);
    EventTracking::OnExhibitionEvent(quality, row.name + "-" + name);
}

/// A table that shows one jade, and takes any other that is at least as good.
void ReplaceShownJade(UExhibition& hall, UExhibitionTable& table, const UJade& jade) {
    const auto& core = GetRow<PStoneCore>(jade.CoreId);
    const std::string& name = GetRow<PJade>(jade.ProtoId).name;
    const int oldLevel = table.Level;
    // An equal score passes: a jade of score 2 replaces another of score 2, while one of score 1
    // is turned away.
    if (core.score < oldLevel)
        return;

    // An empty table first gets a slot, since front() needs an element. The slot then receives a
    // new record, so anyone still holding the old pointer keeps the old jade.
    if (table.Jades.empty())
        table.Jades.emplace_back();
    table.Jades.front() = std::make_shared<UExhibitionJade>(Exhibit(jade));
    SetTableLevel(hall, table, core.score);
    ReportProgress(hall);
    for (const char* aspect : {"level", "quality"})
        EventTracking::PostBuffLevelupEvent(std::to_string(oldLevel), table.Id, aspect, oldLevel, core.score);
    EventTracking::OnExhibitionEvent(core.quality, name);
}

} // namespace

std::shared_ptr<UExhibitionRoom> UExhibition::GetRoomById(int roomId) const {
    return FindRecord(RoomList, &UExhibitionRoom::Id, roomId);
}

std::shared_ptr<UExhibitionRoom> UExhibition::GetRoomByProtoId(int pRoomId) const {
    return FindRecord(RoomList, &UExhibitionRoom::ProtoId, pRoomId);
}

std::shared_ptr<UExhibitionTable> UExhibition::GetTableByProtoId(int pTableId) const {
    for (const auto& room : RoomList) {
        if (auto table = FindRecord(room->TableList, &UExhibitionTable::ProtoId, pTableId))
            return table;
    }
    return nullptr;
}

std::shared_ptr<UBuildingSkin> UExhibition::GetSkinByProtoId(int pSkinId) const {
    return FindRecord(BuildingSkins, &UBuildingSkin::ProtoId, pSkinId);
}

void UExhibition::SetJade(const UJade& newJade) {
    const auto table = GetTableByProtoId(newJade.ExhibitionTableId);
    if (!table) {
        Log::Error("A jade was made for table {}, which the player does not have", newJade.ExhibitionTableId);
        return;
    }

    const auto& row = GetRow<PExhibitionTable>(table->ProtoId);
    // Sets and the tiger stage collect jades; every other table shows a single one.
    if (row.IsSet() || row.special == PExhibitionTable::kTigerStage)
        AddToCollection(*this, *table, row, newJade);
    else
        ReplaceShownJade(*this, *table, newJade);
    // Reached whenever the table exists, even if the jade was a duplicate or too poor to be shown.
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::SculptureExhibits, 1);
}

int UExhibition::GetStars() const {
    // Starts from the stars of building skins and adds those of every table. The saturated sum
    // stops at the limit of int instead of wrapping round.
    int stars = StarNum;
    for (const auto& room : RoomList) {
        for (const auto& table : room->TableList)
            stars = SaturatedSum(stars, table->Stars());
    }
    return stars;
}

void UExhibition::UnlockNewRoomIfStarChanged() {
    // The total is taken once, so stars gained while rooms are being added would count only at the
    // next call.
    const int stars = GetStars();
    for (const PExhibitionRoom& room : Rows<PExhibitionRoom>()) {
        // The last test keeps a room from being added twice, which lets this run after every level
        // change.
        if (room.exhibition_id == ProtoId && room.unlock_require_star <= stars && !GetRoomByProtoId(room.id))
            UnlockRoom(room);
    }
}

// Adds the room with its door still to be opened and announces it before its tables. Only tables
// of the kFiveBullHall type come with the room; others are not added here.
void UExhibition::UnlockRoom(const PExhibitionRoom& pRoom) {
    const auto room = AddRecord(RoomList, {.Id = UserManager::Instance().GenUniqueId(),
                                           .ProtoId = pRoom.id,
                                           .DoorState = UExhibitionRoom::kDoorToOpen,
                                           .LastRepairTime = Util::NowUnixTime()});
    SendNotification(ROOM_UNLOCK_ROOM, &pRoom);
    for (const PExhibitionTable& table : Rows<PExhibitionTable>()) {
        if (table.exhibition_room == pRoom.id && table.type == PExhibitionTable::kFiveBullHall) {
            room->AddTable(table);
            SendNotification(ROOM_UNLOCK_TABLE, &table);
        }
    }
}

} // namespace Quorvane

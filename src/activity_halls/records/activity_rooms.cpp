/*
 * Keeps the saved activities of both halls in step with the rows of their tables. SyncActivities
 * first makes sure that an activity is on display, then gives each row a record, sorts the list
 * and adds missing exhibition tables. Look-ups answer null for a record whose row has gone,
 * although the save keeps it. The tiger prize stores a jade as plain fields and builds it again on
 * demand.
 */
#include "activity_halls/records/activity_rooms.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

/// The activity that older saves of the five-bull hall had.
constexpr int kOriginalActivity = 1;

void AddMissingTables(const ActivityRow& activity) {
    for (const int id : ParseInts(activity.tables, ',')) {
        const auto& table = GetRow<PExhibitionTable>(id);
        const auto room = Hall().GetRoomByProtoId(table.exhibition_room);
        // Leaves out tables whose room has no record yet and those already recorded, so running it
        // at each start adds nothing twice.
        if (room && !FindRecord(room->TableList, &UExhibitionTable::ProtoId, id))
            room->AddTable(table);
    }
}

} // namespace

template <class Row>
std::vector<std::shared_ptr<URoomActivity>> UActivityRoom<Row>::LiveActivities() const {
    // A copy of the list is thinned out, so the save loses nothing. The records themselves are
    // shared, and changes made through the result reach the save.
    auto live = ActivityList;
    std::erase_if(live, [](const auto& activity) { return !FindRow<Row>(activity->ProtoId); });
    return live;
}

template <class Row>
std::shared_ptr<URoomActivity> UActivityRoom<Row>::FindActivity(int id) const {
    const auto activity = FindRecord(ActivityList, &URoomActivity::Id, id);
    return activity && FindRow<Row>(activity->ProtoId) ? activity : nullptr;
}

template <class Row>
std::shared_ptr<URoomActivity> UActivityRoom<Row>::FindActivityByProtoId(int protoId) const {
    return FindRow<Row>(protoId) ? FindRecord(ActivityList, &URoomActivity::ProtoId, protoId) : nullptr;
}

template <class Row>
std::shared_ptr<URoomActivity> UActivityRoom<Row>::AddActivity(const Row& row) {
    return AddRecord(ActivityList, {.Id = UserManager::Instance().GenUniqueId(), .ProtoId = row.id});
}

template <class Row>
std::shared_ptr<URoomActivity> UActivityRoom<Row>::ShowFirstActivity() {
    // Null means that no record had to be made, not that nothing is on display. MigrateWuNiuData
    // relies on this to tell an older save from one that already has its activities.
    if (GetCurrentShowActivity() || Rows<Row>().empty())
        return nullptr;

    const Row& first = Rows<Row>().front();
    if (const auto known = FindActivityByProtoId(first.id)) {
        ShowActivity = known->Id;
        return nullptr;
    }
    const auto added = AddActivity(first);
    ShowActivity = added->Id;
    return added;
}

template <class Row>
void UActivityRoom<Row>::SyncWithRows() {
    for (const Row& row : Rows<Row>()) {
        if (!FindActivityByProtoId(row.id))
            AddActivity(row);
    }
    // New records were added at the end: ProtoIds 1 and 3, joined by 2, are put back into the
    // order 1, 2, 3.
    std::ranges::stable_sort(ActivityList, {}, &URoomActivity::ProtoId);
    for (const Row& row : Rows<Row>())
        AddMissingTables(row);

    // A challenge whose row has gone would otherwise keep every other from starting.
    if (FightingActivity > 0 && !GetCurrentFightingActivity())
        FightingActivity = -1;
}

// The members are defined here and not in the header, so both halls must be instantiated for other
// sources to link against them.
template struct UActivityRoom<PWuNiuRoomActivity>;
template struct UActivityRoom<PTigerActivity>;

void UWuNiuRoom::MigrateWuNiuData() {
    const auto first = ShowFirstActivity();
    if (!first || first->ProtoId != kOriginalActivity || Jades.empty())
        return;
    // The exchange empties the room's own list, so the jades have one owner and a later run finds
    // nothing left to move.
    first->Jades = std::exchange(Jades, {});
    // With a single activity, the open room stood for its completion.
    first->Status = Status == kOpen ? URoomActivity::kComplete : URoomActivity::kIdle;
}

void UWuNiuRoom::SyncActivities() {
    // Must come first. SyncWithRows would give the first row its record, ShowFirstActivity would
    // then return null, and the jades of an older save would stay behind.
    MigrateWuNiuData();
    SyncWithRows();
}

UTigerPrize UTigerPrize::Of(const UJade& jade, int gold) {
    return {.Gold = gold,
            .JadeId = jade.Id,
            .ProtoId = jade.ProtoId,
            .Icon = jade.Icon,
            .StoneId = jade.StoneId,
            .CoreId = jade.CoreId,
            .CoreParams = jade.CoreParams,
            .ExhibitionTableId = jade.ExhibitionTableId,
            .BoothId = jade.BoothId};
}

// IsExhibition isn't among the stored fields and is set to true here, whatever it was in the jade
// passed to Of.
UJade UTigerPrize::Jade() const {
    return {.Id = JadeId,
            .ProtoId = ProtoId,
            .Icon = Icon,
            .StoneId = StoneId,
            .CoreId = CoreId,
            .CoreParams = CoreParams,
            .IsExhibition = true,
            .ExhibitionTableId = ExhibitionTableId,
            .BoothId = BoothId};
}

void UTigerRoom::MigrateTigerData() {
    // The result is dropped, as this hall has no older jades to move into a new record.
    ShowFirstActivity();
}

void UTigerRoom::SyncActivities() {
    MigrateTigerData();
    SyncWithRows();
}

} // namespace Quorvane

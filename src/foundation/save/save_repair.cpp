#include "foundation/save/save_repair.h"

#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/log.h"

namespace Quorvane {
namespace {

/// The ids of a track's rows count up without gaps.
template <class Row>
void ClampToTrack(int& level) {
    if (const std::vector<Row>& rows = Rows<Row>(); !rows.empty())
        level = std::max(rows.front().id, std::min(level, rows.back().id));
}

template <class Row, class Record>
void DropWithoutRow(std::vector<std::shared_ptr<Record>>& records, int Record::*rowId) {
    std::erase_if(records, [rowId](const std::shared_ptr<Record>& record) {
        const int id = (*record).*rowId;
        if (FindRow<Row>(id))
            return false;
        Log::Warning("Dropped a record of the save: its row {} is gone", id);
        return true;
    });
}

void FitLevels(UExhibition& hall) {
    ClampToTrack<PLevelExp>(hall.Level);
    ClampToTrack<PTicketFeeLevel>(hall.TicketLevel);
    ClampToTrack<PVistorNumLevel>(hall.VisitorLevel);
    ClampToTrack<PTorchPowerLevel>(hall.TorchLevel);
    ClampToTrack<PRealTorchPowerLevel>(hall.RealTorchLevel);
    ClampToTrack<PTourBusLevel>(hall.TourBusLevel);
    ClampToTrack<PSweepBot>(hall.SweepBotNum);
    if (hall.DigShop.IsUnlocked())
        ClampToTrack<PDigShop>(hall.DigShop.Level);
}

void FitRooms(UExhibition& hall) {
    DropWithoutRow<PExhibitionRoom>(hall.RoomList, &UExhibitionRoom::ProtoId);
    for (const auto& room : hall.RoomList) {
        DropWithoutRow<PExhibitionTable>(room->TableList, &UExhibitionTable::ProtoId);
        for (const auto& table : room->TableList)
            table->Level = table->Jades.empty() ? 0 : std::clamp(table->Level, 0, UExhibitionTable::kDiamondLevel);
    }
}

void FitGarden(UVilla& garden) {
    DropWithoutRow<PVillaFairyTree>(garden.VillaTreeList, &UVillaTree::ProtoId);
    DropWithoutRow<PVillaFairyTreeLevel>(garden.VillaTreeList, &UVillaTree::Id);
    DropWithoutRow<PVillaRuiniao>(garden.VillaBirdList, &UVillaBird::Id);
    DropWithoutRow<PVillaFairyFishLevel>(garden.FishInfoList, &FishInfo::ID);

    const auto lastIndex = [](const std::string& list) { return static_cast<int>(std::ranges::count(list, ',')); };
    for (const auto& koi : garden.FishInfoList)
        koi->Level = std::clamp(koi->Level, 0, lastIndex(GetRow<PVillaFairyFishLevel>(koi->ID).cost));
    if (garden.FishFoodCapacityLevel != 0)
        garden.FishFoodCapacityLevel = std::clamp(
            garden.FishFoodCapacityLevel, 0, lastIndex(Util::GetPConfigByKey(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY)));
}

void FitVipBook(UVipSystemBook& book) {
    if (book.Id <= 0)
        return;
    ClampToTrack<PVIPSystem>(book.CurrentLevel);
    DropWithoutRow<PVIPSystem>(book.VipSyetemList, &UVipSystem::Id);
}

} // namespace

void FitSaveToTables(UPlayer& player) {
    ClampToTrack<PSawTable>(player.SawTableLevel);
    ClampToTrack<PSawTable>(player.SawTableForSlice);
    FitVipBook(player.NewVipSystemBook);
    FitVipBook(player.VipSystemBook);

    UExhibition& hall = player.CurrentExhibition;
    FitLevels(hall);
    FitRooms(hall);
    DropWithoutRow<PBuildingSkin>(hall.BuildingSkins, &UBuildingSkin::ProtoId);
    DropWithoutRow<PSpecialGift>(hall.PSpecialGiftDate, &UGiftDate::key);
    FitGarden(hall.Villa);
}

} // namespace Quorvane

#include "foundation/save/save_repair.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"

namespace Quorvane {
namespace {

/// Brings each value in line with the tables, and notes what it changed.
class Fitting {
public:
    explicit Fitting(std::vector<std::string>& changes) : changes_(changes) {}

    void Clamp(std::string_view name, int& value, int lowest, int highest) {
        const int fitted = std::max(lowest, std::min(value, highest));
        if (fitted != value)
            changes_.push_back(fmt::format("{} {} taken as {}", name, std::exchange(value, fitted), fitted));
    }

    /// The ids of a track's rows count up without gaps.
    template <class Row>
    void ClampToTrack(std::string_view name, int& level) {
        if (const std::vector<Row>& rows = Rows<Row>(); !rows.empty())
            Clamp(name, level, rows.front().id, rows.back().id);
    }

    template <class Row, class Record>
    void DropWithoutRow(std::string_view name, std::vector<std::shared_ptr<Record>>& records, int Record::*rowId) {
        std::erase_if(records, [&](const std::shared_ptr<Record>& record) {
            const int id = (*record).*rowId;
            if (FindRow<Row>(id))
                return false;
            changes_.push_back(fmt::format("{}: a record whose row {} is gone was dropped", name, id));
            return true;
        });
    }

private:
    std::vector<std::string>& changes_;
};

void FitLevels(Fitting& fitting, UExhibition& hall) {
    fitting.ClampToTrack<PLevelExp>("Level", hall.Level);
    fitting.ClampToTrack<PTicketFeeLevel>("TicketLevel", hall.TicketLevel);
    fitting.ClampToTrack<PVistorNumLevel>("VisitorLevel", hall.VisitorLevel);
    fitting.ClampToTrack<PTorchPowerLevel>("TorchLevel", hall.TorchLevel);
    fitting.ClampToTrack<PRealTorchPowerLevel>("RealTorchLevel", hall.RealTorchLevel);
    fitting.ClampToTrack<PTourBusLevel>("TourBusLevel", hall.TourBusLevel);
    fitting.ClampToTrack<PSweepBot>("SweepBotNum", hall.SweepBotNum);
    if (hall.DigShop.IsUnlocked())
        fitting.ClampToTrack<PDigShop>("DigShop.Level", hall.DigShop.Level);
}

void FitRooms(Fitting& fitting, UExhibition& hall) {
    fitting.DropWithoutRow<PExhibitionRoom>("RoomList", hall.RoomList, &UExhibitionRoom::ProtoId);
    for (const auto& room : hall.RoomList) {
        fitting.DropWithoutRow<PExhibitionTable>("TableList", room->TableList, &UExhibitionTable::ProtoId);
        for (const auto& table : room->TableList) {
            const int highest = table->Jades.empty() ? 0 : UExhibitionTable::kDiamondLevel;
            fitting.Clamp("a table's Level", table->Level, 0, highest);
        }
    }
}

void FitGarden(Fitting& fitting, UVilla& garden) {
    fitting.DropWithoutRow<PVillaFairyTree>("VillaTreeList", garden.VillaTreeList, &UVillaTree::ProtoId);
    fitting.DropWithoutRow<PVillaFairyTreeLevel>("VillaTreeList", garden.VillaTreeList, &UVillaTree::Id);
    fitting.DropWithoutRow<PVillaRuiniao>("VillaBirdList", garden.VillaBirdList, &UVillaBird::Id);
    fitting.DropWithoutRow<PVillaFairyFishLevel>("FishInfoList", garden.FishInfoList, &FishInfo::ID);

    const auto lastIndex = [](const std::string& list) { return static_cast<int>(std::ranges::count(list, ',')); };
    for (const auto& koi : garden.FishInfoList)
        fitting.Clamp("a koi's Level", koi->Level, 0, lastIndex(GetRow<PVillaFairyFishLevel>(koi->ID).cost));
    if (garden.FishFoodCapacityLevel != 0)
        fitting.Clamp("FishFoodCapacityLevel", garden.FishFoodCapacityLevel, 0,
                      lastIndex(Util::GetPConfigByKey(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY)));
}

void FitVipBook(Fitting& fitting, UVipSystemBook& book) {
    if (book.Id <= 0)
        return;
    fitting.ClampToTrack<PVIPSystem>("a VIP book's CurrentLevel", book.CurrentLevel);
    fitting.DropWithoutRow<PVIPSystem>("VipSyetemList", book.VipSyetemList, &UVipSystem::Id);
}

} // namespace

void FitSaveToTables(UPlayer& player, std::vector<std::string>& changes) {
    Fitting fitting(changes);
    fitting.ClampToTrack<PSawTable>("SawTableLevel", player.SawTableLevel);
    fitting.ClampToTrack<PSawTable>("SawTableForSlice", player.SawTableForSlice);
    FitVipBook(fitting, player.NewVipSystemBook);
    FitVipBook(fitting, player.VipSystemBook);

    UExhibition& hall = player.CurrentExhibition;
    FitLevels(fitting, hall);
    FitRooms(fitting, hall);
    fitting.DropWithoutRow<PBuildingSkin>("BuildingSkins", hall.BuildingSkins, &UBuildingSkin::ProtoId);
    fitting.DropWithoutRow<PSpecialGift>("PSpecialGiftDate", hall.PSpecialGiftDate, &UGiftDate::key);
    FitGarden(fitting, hall.Villa);
}

} // namespace Quorvane

#include "foundation/save/save_repair.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"

namespace Quorvane {
namespace {

/// Whether a change takes something of the player's, or only what another version wrote or its tables have ended.
enum class Whose { Player, OtherVersion };

/// Brings each value in line with the tables, and notes what it changed: a level lowered is the player's loss, a level
/// raised to the first of its track is not.
class Fitting {
public:
    explicit Fitting(SaveChanges& changes) : changes_(changes) {}

    void Clamp(std::string_view name, int& value, int lowest, int highest) {
        const int fitted = std::max(lowest, std::min(value, highest));
        if (fitted != value)
            Note(fitted < value ? Whose::Player : Whose::OtherVersion,
                 fmt::format("{} {} taken as {}", name, std::exchange(value, fitted), fitted));
    }

    /// The ids of a track's rows count up without gaps.
    template <class Row>
    void ClampToTrack(std::string_view name, int& level) {
        if (const std::vector<Row>& rows = Rows<Row>(); !rows.empty())
            Clamp(name, level, rows.front().id, rows.back().id);
    }

    template <class Row, class Record>
    void DropWithoutRow(std::string_view name, std::vector<std::shared_ptr<Record>>& records, int Record::*rowId,
                        Whose whose = Whose::Player) {
        std::erase_if(records, [&](const std::shared_ptr<Record>& record) {
            const int id = (*record).*rowId;
            if (FindRow<Row>(id))
                return false;
            Note(whose, fmt::format("{}: a record whose row {} is gone was dropped", name, id));
            return true;
        });
    }

    /// Drops each id that no row gives in the field; 0 there stands for none.
    template <class Row>
    void DropUnnamed(std::string_view name, std::vector<int>& ids, int Row::*field) {
        std::erase_if(ids, [&](int id) {
            if (id > 0 && std::ranges::find(Rows<Row>(), id, field) != Rows<Row>().end())
                return false;
            Note(Whose::Player, fmt::format("{}: {} is named by no row and was dropped", name, id));
            return true;
        });
    }

    void Note(Whose whose, std::string change) {
        (whose == Whose::Player ? changes_.lost : changes_.passedOver).push_back(std::move(change));
    }

private:
    SaveChanges& changes_;
};

void FitLevels(Fitting& fitting, UExhibition& hall) {
    fitting.ClampToTrack<PLevelExp>("Level", hall.Level);
    fitting.ClampToTrack<PTicketFeeLevel>("TicketLevel", hall.TicketLevel);
    fitting.ClampToTrack<PVistorNumLevel>("VisitorLevel", hall.VisitorLevel);
    fitting.ClampToTrack<PTorchPowerLevel>("TorchLevel", hall.TorchLevel);
    fitting.ClampToTrack<PRealTorchPowerLevel>("RealTorchLevel", hall.RealTorchLevel);
    fitting.ClampToTrack<PTourBusLevel>("TourBusLevel", hall.TourBusLevel);
    fitting.ClampToTrack<PSweepBot>("SweepBotNum", hall.SweepBotNum);
}

/// The shop's workers and cashiers stand at the places that its levels' rows name.
void FitShop(Fitting& fitting, UDigShop& shop) {
    if (!shop.IsUnlocked())
        return;
    fitting.ClampToTrack<PDigShop>("DigShop.Level", shop.Level);
    fitting.DropUnnamed<PDigShop>("DigShop.WorkerList", shop.WorkerList, &PDigShop::unlock_worker);
    fitting.DropUnnamed<PDigShop>("DigShop.CasherList", shop.CasherList, &PDigShop::unlock_casher);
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

/// A prize is handed over at the start that follows its stage, where the jade goes onto its table.
void FitTigerPrize(Fitting& fitting, UTigerPrize& prize) {
    if (!prize.IsWaiting() || (FindRow<PJade>(prize.ProtoId) && FindRow<PStoneCore>(prize.CoreId) &&
                               FindRow<PExhibitionTable>(prize.ExhibitionTableId)))
        return;
    fitting.Note(Whose::Player, fmt::format("TigerRoom.PrizeToTake: the jade {} for table {} has no row and was "
                                            "dropped, its gold kept",
                                            prize.ProtoId, prize.ExhibitionTableId));
    prize = {.Gold = prize.Gold};
}

void FitVipBook(Fitting& fitting, UVipSystemBook& book) {
    if (book.Id <= 0)
        return;
    fitting.ClampToTrack<PVIPSystem>("a VIP book's CurrentLevel", book.CurrentLevel);
    fitting.DropWithoutRow<PVIPSystem>("VipSyetemList", book.VipSyetemList, &UVipSystem::Id, Whose::OtherVersion);
}

} // namespace

void FitSaveToTables(UPlayer& player, SaveChanges& changes) {
    Fitting fitting(changes);
    fitting.ClampToTrack<PSawTable>("SawTableLevel", player.SawTableLevel);
    fitting.ClampToTrack<PSawTable>("SawTableForSlice", player.SawTableForSlice);
    FitVipBook(fitting, player.NewVipSystemBook);
    FitVipBook(fitting, player.VipSystemBook);

    UExhibition& hall = player.CurrentExhibition;
    FitLevels(fitting, hall);
    FitShop(fitting, hall.DigShop);
    FitRooms(fitting, hall);
    fitting.DropWithoutRow<PBuildingSkin>("BuildingSkins", hall.BuildingSkins, &UBuildingSkin::ProtoId);
    // A festival's record is dropped when its row is, at the festival's end.
    fitting.DropWithoutRow<PSpecialGift>("PSpecialGiftDate", hall.PSpecialGiftDate, &UGiftDate::key,
                                         Whose::OtherVersion);
    FitGarden(fitting, hall.Villa);
    FitTigerPrize(fitting, hall.TigerRoom.PrizeToTake);
}

} // namespace Quorvane

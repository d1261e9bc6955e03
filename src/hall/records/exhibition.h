#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity_halls/records/activity_rooms.h"
#include "dig/records/shop_records.h"
#include "garden/records/garden_records.h"
#include "hall/records/building_records.h"
#include "hall/records/exhibition_room.h"
#include "platform/core/fields.h"
#include "rewards/records/gift_records.h"
#include "rewards/records/quest_records.h"

namespace Quorvane {

struct UJade;

/// The player's museum: currencies, levels, rooms, and the records of the areas around it.
/// Its operations are the only place where the rules of gold, experience, stars and unlocking apply.
/// Moments are Unix seconds. An operation marks the save as changed only where its comment says so.
struct UExhibition {
    /// The second argument of AddCoin.
    enum CoinType { kPlainGold = 0, kGoldWithExp = 1 };

    int Id = 0;
    int ProtoId = 0;
    int Gold = 0;
    int diamond = 0;
    int Level = 1;
    int Exp = 0;
    int TicketLevel = 1;
    int VisitorLevel = 1;
    int TorchLevel = 1; ///< The gap saw's.
    int RealTorchLevel = 1;
    int TourBusLevel = 1;
    int SweepBotNum = 0;
    int64_t TourBusCDEndTime = 0;
    float SpeedUpPower = 0;      ///< Seconds of hold-to-speed energy.
    int64_t LastSpeedUpTime = 0; ///< The end of the last hold.
    int64_t GoldX2CDEndTime = 0; ///< Until then coins count three times.
    int64_t RepairTableCDEndTime = 0;
    std::vector<std::shared_ptr<UExhibitionRoom>> RoomList; ///< In the order of unlocking.
    UDigShop DigShop;
    UWuNiuRoom WuNiuRoom;
    UTigerRoom TigerRoom;
    std::vector<std::shared_ptr<UBuildingSkin>> BuildingSkins;
    UQuestRecord QuestRecord;
    UQuestRecord VillTaskRecord;
    int fountainProduceGold = 0;
    int StarNum = 0; ///< Stars that came with building skins.
    std::vector<std::shared_ptr<UGiftDate>> PSpecialGiftDate;
    UVilla Villa;

    FIELDS(Id, ProtoId, Gold, diamond, Level, Exp, TicketLevel, VisitorLevel, TorchLevel, RealTorchLevel, TourBusLevel,
           SweepBotNum, TourBusCDEndTime, SpeedUpPower, LastSpeedUpTime, GoldX2CDEndTime, RepairTableCDEndTime,
           RoomList, DigShop, WuNiuRoom, TigerRoom, BuildingSkins, QuestRecord, VillTaskRecord, fountainProduceGold,
           StarNum, PSpecialGiftDate, Villa)
    COUNTS(Gold, diamond, Exp, fountainProduceGold, StarNum, SpeedUpPower)

    // Balances stay between 0 and the largest int. A negative amount pays, and takes all there is when short.
    void AddCoin(int added, int type = kPlainGold);
    void AddDiamond(int added);  ///< Marks the save.
    void AddEssence(int added);  ///< Marks the save.
    void AddFishFood(int added); ///< Marks the save; stops at the pond's capacity.
    void AddSpeedUpPower(float added);

    /// Brings Level in line with Exp, in one step however far that is.
    void UpdateLevel();
    /// Raises the player's saw table by one step if the level allows it.
    void SetSawTableLevel();

    // Each gives null while the player does not have the room, table or skin.
    std::shared_ptr<UExhibitionRoom> GetRoomById(int roomId) const;
    std::shared_ptr<UExhibitionRoom> GetRoomByProtoId(int pRoomId) const;
    std::shared_ptr<UExhibitionTable> GetTableByProtoId(int pTableId) const;
    std::shared_ptr<UBuildingSkin> GetSkinByProtoId(int pSkinId) const;

    /// Puts a finished jade on its table, which may raise the table's level and unlock rooms.
    void SetJade(const UJade& newJade);
    int GetStars() const;
    void UnlockNewRoomIfStarChanged();
    void UnlockRoom(const PExhibitionRoom& pRoom);

    /// The record of a running festival, or null.
    std::shared_ptr<UGiftDate> GetGiftDate(int giftId) const;
    /// Marks the save. Does nothing once the festival's record is gone.
    void AddSpecialGiftNum(const PSpecialGift& gift, int added);
    int GetSpecialGiftNum(const PSpecialGift& gift) const;
    /// The time left, as text. Removes the festival's record once it has been over for a minute.
    std::string GetSurplusTime(const PSpecialGift& gift);
    /// The festival's first and last day, as text.
    std::string GetContinuedTime(const PSpecialGift& gift) const;
};

} // namespace Quorvane

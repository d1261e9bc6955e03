#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// Today's uses of one way to speed a tree up.
struct USpeedTreeTimes {
    int Id = 0; ///< The position in the level's speed_detail, from 0.
    int Times = 0;

    FIELDS(Id, Times)
};

/// A fairy tree that the player has planted.
struct UVillaTree {
    /// Values of `Status`.
    enum EStatus { kIdle = 1, kGrowing = 2, kFullGrown = 3 };

    int Id = 0;      ///< The PVillaFairyTreeLevel row of its level.
    int ProtoId = 0; ///< Its kind, by which it is looked up.
    int Level = 0;
    int Status = 0;
    int64_t GrowthEndTime = 0;
    std::vector<std::shared_ptr<USpeedTreeTimes>> SpeedTimes;
    int64_t SpeedAdvTimeEnd = 0; ///< Until then no video speeds it up.

    FIELDS(Id, ProtoId, Level, Status, GrowthEndTime, SpeedTimes, SpeedAdvTimeEnd)
};

/// A kind of bird that one tree has attracted.
struct UVillaBird {
    /// Values of `State`. At most one bird of a tree is present.
    enum EState { kAbsent = 0, kPresent = 1 };

    int Id = 0; ///< The PVillaRuiniao row.
    int TreeProtoId = 0;
    int State = kAbsent;
    int Camer = 0; ///< 1 until the badge of its arrival has been opened.
    int New = 0;   ///< 1 until it has been viewed in the atlas.

    FIELDS(Id, TreeProtoId, State, Camer, New)
};

/// A koi that the player owns.
struct FishInfo {
    int ID = 0; ///< The PVillaFairyFishLevel row.
    int Level = 0;

    FIELDS(ID, Level)

    FishInfo() = default;
    FishInfo(int id, int level) : ID(id), Level(level) {}
};

/// The garden. Essence and FishFood change only through UExhibition.
struct UVilla {
    int LastLoginDay = 0; ///< Day of the year on which the birds were last rolled.
    int Essence = 0;
    std::vector<std::shared_ptr<UVillaTree>> VillaTreeList;
    std::vector<std::shared_ptr<UVillaBird>> VillaBirdList;
    int FishFood = 0;
    float FeedFishEssenceTime = 0;     ///< Seconds that the running feeding lasts; 0 when there is none.
    float FeedFishEssencePassTime = 0; ///< Seconds of it that have passed.
    float AddFeedFishEssenceTime = 0;  ///< Seconds gathered towards the next tick.
    float FeedFishTripleTime = 0;      ///< Seconds of tripled production left.
    int FeedFishTripleNum = 0;         ///< Today's.
    std::vector<std::shared_ptr<FishInfo>> FishInfoList;
    int FishFoodCapacityLevel = 0;
    int VillaTaskAdResreshNum = 0;     ///< Today's.
    int VillaTaskAdAddFishFoodNum = 0; ///< Today's.

    FIELDS(LastLoginDay, Essence, VillaTreeList, VillaBirdList, FishFood, FeedFishEssenceTime, FeedFishEssencePassTime,
           AddFeedFishEssenceTime, FeedFishTripleTime, FeedFishTripleNum, FishInfoList, FishFoodCapacityLevel,
           VillaTaskAdResreshNum, VillaTaskAdAddFishFoodNum)
    COUNTS(Essence, FishFood)

    /// The most fish food that can be held at the present capacity level.
    int FishFoodCapacity() const;
};

} // namespace Quorvane

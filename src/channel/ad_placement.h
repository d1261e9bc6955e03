#pragma once

#include <string>

#include "platform/core/fields.h"

namespace Quorvane {

/// The feature that asks for a rewarded video.
enum class AdPlacement {
    ShouMing = 1,             ///< Gap-saw power refill.
    RuChangJiHui = 2,         ///< Booth entry when gold is short.
    XuanShi = 3,              ///< The stone that holds the core.
    DaBu = 4,                 ///< Tour bus, and a room's unlock.
    JiaSu = 5,                ///< Hall speed-up.
    LiXian = 6,               ///< Double offline income of the hall.
    FanBei = 7,               ///< Gold buff.
    XiaoYang = 8,             ///< Carving style.
    XiuLiZhanTai = 9,         ///< Table repair.
    DigEnterTimes = 10,       ///< More digging times.
    DigShopFillBuyPrice = 11, ///< Shop level when gold is short.
    DigChipAddSteps = 12,     ///< Extra digging steps.
    DigChipExpX2 = 13,        ///< Double digging experience.
    QuickDelive = 14,         ///< Quick delivery of a building skin.
    JiangJia = 15,            ///< Price cut of a priced stone.
    ZhanTaiJieSuo = 16,       ///< Table unlock.
    FreeLevel = 17,           ///< Free upgrade.
    Bigturntable = 18,
    TorchLife = 19, ///< Torch power refill.
    BlessingBag = 20,
    BrokenReturnGold = 21, ///< Refund of a losing cut.
    NoviceMissionX2 = 22,
    GiftDouble = 23,
    FreeGift = 24,
    VillaGrowingSpeed = 25,
    FishPondTripleTime = 26,
    VillaTaskAddFishFood = 27,
    VillaTaskRefreshTask = 28,
    VillaBirdComging = 29, ///< Call a bird.
    VillaLiXian = 30,      ///< Double offline income of the garden.
    LiveVideo = 31,        ///< Nothing plays it.
    TigerShiFu = 32,       ///< The master's hint.
    TigerAdvRes = 33,      ///< Replay after a lost challenge.
    TigerAdvDouble = 34,   ///< Double gold of a won challenge.
    TigerAgain = 35,       ///< Retry of a round.
};

/// What the analytics and the mediation service are told about a placement.
struct AdPlacementExtra {
    int id = 0;
    std::string name;
    std::string type;
    std::string rewardName;
    int rewardAmount = 0;
    std::string rewardExtra;
    int orientation = 0;
    int sceneId = 0;
    std::string description;

    FIELDS(id, name, type, rewardName, rewardAmount, rewardExtra, orientation, sceneId, description)
};

namespace AdPlacements {

/// Null when the packaged list has no entry for the placement.
const AdPlacementExtra* GetExtra(AdPlacement placement);

} // namespace AdPlacements
} // namespace Quorvane

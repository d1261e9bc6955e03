#pragma once

#include <string>
#include <string_view>

#include "activity_halls/records/activity_rows.h"
#include "dig/records/shop_records.h"
#include "foundation/records/common_rows.h"
#include "garden/records/garden_rows.h"
#include "guide/records/guide_rows.h"
#include "guide/records/mission_records.h"
#include "hall/records/building_records.h"
#include "hall/records/hall_rows.h"
#include "hall/records/upgrade_rows.h"
#include "rewards/records/gift_records.h"
#include "rewards/records/prize_rows.h"
#include "rewards/records/quest_records.h"
#include "rewards/records/vip_records.h"
#include "stone/records/stone_rows.h"
#include "workshop/records/workshop_rows.h"

/// Applies a macro to the row type of every table, in the order of loading. A new table needs only a line here.
#define FOR_EACH_TABLE(APPLY)   \
    APPLY(PExhibition)          \
    APPLY(PExhibitionRoom)      \
    APPLY(PExhibitionTable)     \
    APPLY(PBooth)               \
    APPLY(PStone)               \
    APPLY(PStoneCore)           \
    APPLY(PCommonCarveStyle)    \
    APPLY(PJade)                \
    APPLY(PCarveStyle)          \
    APPLY(PSawTable)            \
    APPLY(PConfig)              \
    APPLY(PTicketFeeLevel)      \
    APPLY(PVistorNumLevel)      \
    APPLY(PTorchPowerLevel)     \
    APPLY(PRealTorchPowerLevel) \
    APPLY(PTourBusLevel)        \
    APPLY(PStoneCrack)          \
    APPLY(PSellPrice)           \
    APPLY(PLevelExp)            \
    APPLY(PDialogue)            \
    APPLY(PBeginnerGuide)       \
    APPLY(PSweepBot)            \
    APPLY(PDigShop)             \
    APPLY(PBuilding)            \
    APPLY(PBuildingSkin)        \
    APPLY(PColorJadeRate)       \
    APPLY(PItem)                \
    APPLY(PQQGroup)             \
    APPLY(PWeightRew)           \
    APPLY(PQuest)               \
    APPLY(PWuNiuRoomActivity)   \
    APPLY(PNoviceMission)       \
    APPLY(PSpecialGift)         \
    APPLY(PVIPSystem)           \
    APPLY(PVillaRuiniao)        \
    APPLY(PVillaFairyTree)      \
    APPLY(PVillaFairyTreeLevel) \
    APPLY(PVillaFairyFishLevel) \
    APPLY(PTigerActivity)

namespace Quorvane {

/// "cfg_pitem" for the row type "PItem".
std::string TableName(std::string_view rowType);

} // namespace Quorvane

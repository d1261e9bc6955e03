#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace Quorvane {

/// A link of the chain of novice missions, which starts at id 1. The row whose `next` is 0 is never offered.
struct PNoviceMission {
    int id = 0;
    std::string desc;
    int type = 0;          ///< A UNoviceMission::EType.
    std::string condition; ///< "key=value|...", with keys that depend on the type.
    int next = 0;
    std::string rewards; ///< "item id=count".

    FIELDS(id, desc, type, condition, next, rewards)
};

/// A mission that the player has been given.
struct UNoviceMission {
    enum class EType {
        MakeJade = 1,
        LevelUp = 2,
        DigChip = 3,
        PickUpGold = 4,
        BuyBuildingSkin = 5,
        UseBuildingSkin = 6,
        UnlockTable = 7,
    };
    enum EStatus { ONGOING = 0, COMPLETED = 1, CLAIMED = 2 };

    int Id = 0;
    int ProtoId = 0;
    int Progress = 0;
    int Status = ONGOING;
    int64_t UpdateTime = 0;

    FIELDS(Id, ProtoId, Progress, Status, UpdateTime)
};

/// The last few missions, oldest first.
struct UNoviceMissionBook {
    int Id = 0;             ///< 0 until the book is opened.
    int CurrentMission = 0; ///< The Id of a record, or 0.
    std::vector<std::shared_ptr<UNoviceMission>> RecordList;

    FIELDS(Id, CurrentMission, RecordList)
};

} // namespace Quorvane

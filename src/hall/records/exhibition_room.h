#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hall/records/hall_rows.h"
#include "platform/core/fields.h"

namespace Quorvane {

/// A jade on display. Two are equal when they are the same piece, whatever stone they came from.
struct UExhibitionJade {
    int ProtoId = 0;
    std::string Icon;
    int CoreId = 0;

    FIELDS(ProtoId, Icon, CoreId)

    bool operator==(const UExhibitionJade& other) const { return ProtoId == other.ProtoId; }
};

/// A display table that the player has.
struct UExhibitionTable {
    /// Values of `Status`.
    enum EStatus { kWorking = 0, kBroken = 1 };

    static constexpr std::array<const char*, 4> LEVEL_SHORT_NAMES = {"L", "M", "H", "F"};
    static constexpr int kMaxStars = 3;
    static constexpr int kDiamondLevel = 4; ///< Gives diamonds every day, but no fourth star.
    static_assert(LEVEL_SHORT_NAMES.size() == kDiamondLevel, "each level up to the highest has its letter");

    int Id = 0;
    int ProtoId = 0;
    int RoomId = 0; ///< The room record's Id, not its ProtoId.
    int Level = 0;
    std::vector<std::shared_ptr<UExhibitionJade>> Jades;
    int Status = kWorking;
    std::string NoPickedUpGolds;
    std::string NoPickedUpGift;
    int LastLogindiamondDate = 0; ///< Day code on which the daily diamonds were last taken.

    FIELDS(Id, ProtoId, RoomId, Level, Jades, Status, NoPickedUpGolds, NoPickedUpGift, LastLogindiamondDate)

    int Stars() const;
    bool HasJade(int jadeId) const;

    /// The letter of a level counted from 0; empty, with an error in the log, when there is none.
    static std::string GetLevelShortName(int level);

    /// What follows "<icon_name>-" in the table's sprite: "T" when not bought (null), "K" when empty, else its letter.
    static std::string GetIconSuffix(const UExhibitionTable* table);
};

/// A room that the player has unlocked.
struct UExhibitionRoom {
    /// Values of `DoorState`.
    enum EDoorState {
        kDoorClosed = 1, ///< Only the first room, until the guide opens it.
        kDoorOpen = 2,
        kDoorToOpen = 3, ///< Unlocked, and the opening is still to be shown.
    };

    int Id = 0;
    int ProtoId = 0;
    std::vector<std::shared_ptr<UExhibitionTable>> TableList;
    int DoorState = 0;
    int64_t LastRepairTime = 0; ///< When the room was unlocked.

    FIELDS(Id, ProtoId, TableList, DoorState, LastRepairTime)

    /// Appends an empty table. Tells nobody and does not mark the save.
    void AddTable(const PExhibitionTable& pTable);
};

} // namespace Quorvane

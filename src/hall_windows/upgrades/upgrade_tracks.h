#pragma once

#include <optional>
#include <string>

#include "platform/core/enum_names.h"

namespace Quorvane {

struct UpgradeRow;

/// Torch is the gap saw, RealTorch the torch. Free, Default, Diamonds and DiamondFree name no track.
enum class LevelUpType {
    Visitor = 1,
    TicketFee,
    Torch,
    TourBus,
    SweepRobot,
    Free,
    Default,
    RealTorch,
    Diamonds,
    DiamondFree,
};
ENUM_NAMES(LevelUpType, Visitor, TicketFee, Torch, TourBus, SweepRobot, Free, Default, RealTorch, Diamonds,
           DiamondFree);

/// Where the player stands on a track, in words.
struct TrackStanding {
    std::string level;
    std::string value;
    std::string gain;                 ///< What the next step adds to the value.
    const UpgradeRow* next = nullptr; ///< Null at the end of the track.
    std::optional<int> missingRoom;   ///< The room that must open before the next step.
};

/// Nothing for a type that names no track.
std::optional<TrackStanding> StandingOn(LevelUpType track);

/// Asks for one step, which is not taken if it cannot be paid. With `adv` a video has paid for it.
void TakeUpgradeStep(LevelUpType track, bool adv);

/// Has the VIP system count the levels again.
void ReportUpgradesToVip();

} // namespace Quorvane

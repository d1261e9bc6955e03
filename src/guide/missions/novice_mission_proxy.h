#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "guide/records/mission_records.h"

namespace Quorvane {

struct MissionReward {
    int itemId = 0;
    int count = 0;
};

/// Only the first pair of a row's rewards is ever paid.
MissionReward RewardOf(const PNoviceMission& pMission);

/// The chain of missions that gives a new player one target at a time.
class NoviceMissionProxy final : public ProxyBase<NoviceMissionProxy> {
public:
    void Startup() override;

    /// Reports progress; only the current mission's kind counts.
    void CheckMission(UNoviceMission::EType type, int added);

    /// Null when missions are switched off.
    std::shared_ptr<UNoviceMission> CurrentMission() const;

    /// The current mission's row. Null also for the row that ends the chain, which is accepted but never offered.
    const PNoviceMission* OfferedMission() const;

    void AcceptMission(int id);
    void SetMission(int missionId);

    /// Takes the player to where the mission is done.
    void JumpMission(const PNoviceMission& pMission);
    void ClaimMissionReward(bool byAdv);
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "guide/records/mission_records.h"

namespace Quorvane {

/// The chain of missions that gives a new player one target at a time.
class NoviceMissionProxy final : public ProxyBase<NoviceMissionProxy> {
public:
    void Startup() override;

    /// Reports progress; only the current mission's kind counts.
    void CheckMission(UNoviceMission::EType type, int added);

    /// Null when missions are switched off.
    std::shared_ptr<UNoviceMission> CurrentMission() const;
    void AcceptMission(int id);
    void SetMission(int missionId);

    /// Takes the player to where the mission is done.
    void JumpMission(const PNoviceMission& pMission);
    void ClaimMissionReward(bool byAdv);
};

} // namespace Quorvane

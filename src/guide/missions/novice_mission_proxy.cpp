#include "guide/missions/novice_mission_proxy.h"

namespace Quorvane {

void NoviceMissionProxy::Startup() {
    // UNBUILT
}

void NoviceMissionProxy::CheckMission(UNoviceMission::EType /*type*/, int /*added*/) {
    // UNBUILT
}

std::shared_ptr<UNoviceMission> NoviceMissionProxy::CurrentMission() const {
    return {}; // UNBUILT
}

void NoviceMissionProxy::AcceptMission(int /*id*/) {
    // UNBUILT
}

void NoviceMissionProxy::SetMission(int /*missionId*/) {
    // UNBUILT
}

void NoviceMissionProxy::JumpMission(const PNoviceMission& /*pMission*/) {
    // UNBUILT
}

void NoviceMissionProxy::ClaimMissionReward(bool /*byAdv*/) {
    // UNBUILT
}

} // namespace Quorvane

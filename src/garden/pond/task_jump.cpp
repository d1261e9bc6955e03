#include "garden/pond/task_jump.h"

namespace Quorvane {

void TaskGotoPickUpGold::Jump() {
    // UNBUILT
}

void TaskGotoDipChip::Jump() {
    // UNBUILT
}

void TaskGotoMakeJade::Jump() {
    // UNBUILT
}

float TaskCameraFlightSeconds(float /*distance*/) {
    return {}; // UNBUILT
}

bool VillaFishTaskProxy::IsCanJump(int /*condition*/) const {
    return {}; // UNBUILT
}

void VillaFishTaskProxy::JumpMission(int /*condition*/) {
    // UNBUILT
}

void VillaFishTaskProxy::Ready() {
    // UNBUILT
}

void VillaFishTaskProxy::AssembleJumpHandleMap() {
    // UNBUILT
}

} // namespace Quorvane

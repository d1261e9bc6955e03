#include "stone/stone_manager.h"

namespace Quorvane {

std::string StoneManager::GenCoreParam() {
    return {}; // UNBUILT
}

void StoneManager::SetCoreMaterial(Material& /*material*/, const std::string& /*coreParamStr*/) {
    // UNBUILT
}

void StoneManager::SetCrackMaterial(Material& /*material*/, const Material& /*crossMaterial*/,
                                    const UStone& /*stone*/) {
    // UNBUILT
}

} // namespace Quorvane

#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class Material;
struct UStone;

/// Prepares the materials of cores and cracks.
class StoneManager final : public SingletonForMono<StoneManager> {
public:
    /// Draws the five numbers, joined by "|", that make a core's pattern its own.
    std::string GenCoreParam();
    void SetCoreMaterial(Material& material, const std::string& coreParamStr);
    void SetCrackMaterial(Material& material, const Material& crossMaterial, const UStone& stone);
};

} // namespace Quorvane

#pragma once

#include <string>
#include <string_view>

#include "foundation/effects/vfx_factory.h"

namespace Quorvane {

/// A window's own effects, which may fly to a target. Each is destroyed after its own flight and wait.
class AnimFac final : public Component {
public:
    /// `moveTarget` is in the world. An unknown name plays nothing.
    void PlayAnim(std::string_view name, Ref<Node> parent, Vec3 localPosition, Vec3 moveTarget, Vec3 localScale,
                  float waitSeconds, bool move);

    std::string FX_Shou = "VFX_DaMo_Finish_01_Fix";
    std::string FX_JinBi = "VFX_BWG_ZP_Appear_01_Fix";
    /// The effect that was made last.
    Ref<Node> objGO;
    EffectTemplates m_Factory;
    float FWaitForSeconds = 2;

    COMPONENT_FIELDS(Component, FX_Shou, FX_JinBi, m_Factory, FWaitForSeconds)

private:
    void StratWaitSeconds() const { TestWaitForSeconds(objGO); }
    void TestWaitForSeconds(Ref<Node> obj) const { obj->Destroy(FWaitForSeconds); }
};

} // namespace Quorvane

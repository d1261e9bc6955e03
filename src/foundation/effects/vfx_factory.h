#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace Quorvane {

using EffectTemplates = std::vector<std::shared_ptr<Template>>;

/// The first template of that name, or null.
std::shared_ptr<Template> FindEffect(const EffectTemplates& templates, std::string_view name);

/// A copy of an effect on its container's layer, so that whichever camera shows the container shows the effect.
Ref<Node> InstantiateEffect(const Template& effect, Ref<Node> container);

/// The effects that the `VFXManager` can play.
class VFXFactory final : public Component {
public:
    std::shared_ptr<Template> GetVFX(std::string_view name) const { return FindEffect(m_VFXFactory, name); }

    EffectTemplates m_VFXFactory;

    COMPONENT_FIELDS(Component, m_VFXFactory)
};

/// A window's own effects, each of which lasts two seconds.
class VFXFac final : public Component {
public:
    void PlayPar(std::string_view name, Ref<Node> parent, Vec3 pos) const;

    std::string FX_PaoGuang_Finish = "VFX_DaMo_Finish_01_Fix";
    std::string FX_ZhanTai_Finish = "VFX_BWG_ZP_Appear_01_Fix";
    std::string FX_ShouDian_Finish = "VFX_SD_Fireworks_01";
    std::string FX_XingXing_Finish = "VFX_SD_Fireworks_01";
    EffectTemplates m_Factory;

    COMPONENT_FIELDS(Component, FX_PaoGuang_Finish, FX_ZhanTai_Finish, FX_ShouDian_Finish, FX_XingXing_Finish,
                     m_Factory)
};

} // namespace Quorvane

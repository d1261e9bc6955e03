/*
 * Finds effect templates by name and makes copies of them for a container. VFXFac builds its
 * one-shot effects on these two functions: it finds, copies, places and shows an effect, then has
 * it destroyed after a delay.
 */
#include "foundation/effects/vfx_factory.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr float kWindowEffectSeconds = 2;

// Goes through all descendants, because setting a node's layer here is done one node at a time.
void SetLayerOfTree(Node& node, Layer layer) {
    node.SetLayer(layer);
    for (const Ref<Node>& child : node.Children())
        SetLayerOfTree(*child, layer);
}

} // namespace

REGISTER_COMPONENT(VFXFactory);
REGISTER_COMPONENT(VFXFac);

std::shared_ptr<Template> FindEffect(const EffectTemplates& templates, std::string_view name) {
    const auto found =
        std::ranges::find_if(templates, [&](const auto& effect) { return effect && effect->Root().Name() == name; });
    return found == templates.end() ? nullptr : *found;
}

Ref<Node> InstantiateEffect(const Template& effect, Ref<Node> container) {
    const Ref<Node> instance = Instantiate(effect, container);
    // Without a container there is no layer to take over, so the copy keeps its own.
    if (container)
        SetLayerOfTree(*instance, container->GetLayer());
    return instance;
}

void VFXFac::PlayPar(std::string_view name, Ref<Node> parent, Vec3 pos) const {
    const auto effect = FindEffect(m_Factory, name);
    if (!effect)
        return;
    const Ref<Node> instance = InstantiateEffect(*effect, parent);
    instance->SetLocalPosition(pos);
    instance->SetActive(true);
    instance->Destroy(kWindowEffectSeconds);
}

} // namespace Quorvane

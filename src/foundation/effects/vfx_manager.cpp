/*
 * Plays named effects from a factory that is loaded on first use. PlayVFX reuses a child of the
 * container or has MakeInstance copy a template, then places the effect and hands its timing to a
 * VFXPlayer on the same node.
 */
#include "foundation/effects/vfx_manager.h"

#include "foundation/effects/vfx_factory.h"
#include "foundation/effects/vfx_player.h"
#include "platform/resources/resources.h"

namespace Quorvane {
namespace {

// Position and rotation each choose local or world space on their own, whereas the scale is always
// local.
void Place(Node& effect, const VFXPlacement& placement) {
    if (placement.isLocalPosition)
        effect.SetLocalPosition(placement.position);
    else
        effect.SetPosition(placement.position);
    if (placement.isLocalRotation)
        effect.SetLocalRotation(placement.rotation);
    else
        effect.SetRotation(placement.rotation);
    effect.SetLocalScale(placement.scale);
}

} // namespace

REGISTER_COMPONENT(VFXManager);

Ref<VFXFactory> VFXManager::Factory() {
    // A failed load leaves m_Factory null, so the next call tries again.
    if (!m_Factory)
        LoadFactory();
    return m_Factory;
}

void VFXManager::LoadFactory() {
    if (const auto factory = Service<Resources>().Load<Template>("VFX_Factory"))
        m_Factory = Instantiate(*factory, GetNode())->GetComponent<VFXFactory>();
}

Ref<VFXPlayer> VFXManager::PlayVFX(std::string_view name, std::optional<std::string_view> alias, Ref<Node> container,
                                   float duration, bool recycle, const VFXPlacement& placement) {
    // It is the template's name that is looked for, not the alias: so every hit on a thief shows an effect of its own.
    Ref<Node> effect = alias && container && !name.empty() ? container->Find(name) : nullptr;
    if (!effect)
        effect = MakeInstance(name, alias.value_or(""), container);
    if (!effect)
        return {};

    // A reused effect is placed anew as well, even if it is still playing.
    Place(*effect, placement);
    const Ref<VFXPlayer> player = GetVFXPlayer(*effect);
    // Both are set before Play, which reads Duration to schedule the stop. If a reused effect is
    // still playing, Play returns at once: the earlier timer stands, but the new IsRecycle counts
    // when it stops.
    player->Duration = duration;
    player->IsRecycle = recycle;
    player->Play();
    return player;
}

Ref<VFXPlayer> VFXManager::GetVFXPlayer(Node& target) {
    return target.GetOrAddComponent<VFXPlayer>();
}

// Gives null when there is no factory or no template of that name, and PlayVFX passes that on as
// an empty result.
Ref<Node> VFXManager::MakeInstance(std::string_view name, std::string_view alias, Ref<Node> container) {
    const Ref<VFXFactory> factory = Factory();
    const auto effect = factory ? factory->GetVFX(name) : nullptr;
    if (!effect)
        return {};
    const Ref<Node> instance = InstantiateEffect(*effect, container);
    if (!alias.empty())
        instance->SetName(std::string(alias));
    return instance;
}

} // namespace Quorvane

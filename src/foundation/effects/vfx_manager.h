#pragma once

#include <optional>
#include <string_view>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class VFXFactory;
class VFXPlayer;

/// Where a played effect is put.
struct VFXPlacement {
    Vec3 position{0};
    bool isLocalPosition = true;
    Quat rotation = kNoRotation;
    bool isLocalRotation = true;
    Vec3 scale{1};
};

/// Plays the effects of the built-in factory. `VFXTools` has the presets that the game uses.
class VFXManager final : public SingletonForMono<VFXManager> {
public:
    /// Nothing while the built-in resource is missing.
    Ref<VFXFactory> Factory();

    /// With an alias, even an empty one, a child of the container that is named as the template is played again in
    /// place of a new copy. A copy takes the alias as its name. Nothing is returned for an unknown template.
    Ref<VFXPlayer> PlayVFX(std::string_view name, std::optional<std::string_view> alias, Ref<Node> container,
                           float duration, bool recycle, const VFXPlacement& placement);
    static Ref<VFXPlayer> GetVFXPlayer(Node& target);

private:
    void LoadFactory();
    Ref<Node> MakeInstance(std::string_view name, std::string_view alias, Ref<Node> container);

    Ref<VFXFactory> m_Factory;
};

} // namespace Quorvane

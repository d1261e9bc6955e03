#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorvane {

class Material;
class MeshRenderer;
class ShallowWater;

/// Makes a koi's picture swim: its tail beats faster the faster it goes, and its body bends into its turns. Its
/// shadow on the pond's bed moves with it.
class KoiBody final : public Component {
public:
    Ref<MeshRenderer> body;
    Ref<MeshRenderer> shadow;

    COMPONENT_FIELDS(Component, body, shadow)

private:
    void OnStart() override;
    void LateUpdate() override;
    void Shape(Material& material) const;

    Vec3 lastPosition_{0};
    float lastHeading_ = 0;
    float beats_ = 0;
    float curl_ = 0;
    float phase_ = 0;
};

/// Lets the koi leave wakes on the pond: each frame the next koi touches the water where it swims.
class PondRipples final : public Component {
public:
    static constexpr float kWakeSize = 14;
    static constexpr float kWakeCore = 4;

    Ref<Node> fishes;
    /// The water's extent in its own x and z, which its picture spans.
    Vec2 size{1, 1};

    COMPONENT_FIELDS(Component, fishes, size)

private:
    void OnCreate() override;
    void Update() override;

    Ref<ShallowWater> water_;
    int next_ = 0;
};

} // namespace Quorvane

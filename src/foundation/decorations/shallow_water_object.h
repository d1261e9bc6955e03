#pragma once

#include "foundation/decorations/shallow_water.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// The base of what disturbs a `ShallowWater`. It ticks in every frame, or in every physics step.
class ShallowWaterObject : public Component {
public:
    bool _usePhysicsStep = false;
    float _inputSize = 20;
    float _minInputSize = 5;
    bool _inputPush = false;

    COMPONENT_FIELDS(Component, _usePhysicsStep, _inputSize, _minInputSize, _inputPush)

protected:
    virtual void DoUpdate() {}

private:
    void Update() override;
    void FixedUpdate() override;
};

/// Stirs the water that lies up to five units above it, as a fish does.
class ShallowWaterCharacter final : public ShallowWaterObject {
public:
    LayerMask _waterLayers;

    COMPONENT_FIELDS(ShallowWaterObject, _waterLayers)

private:
    void DoUpdate() override;

    Ref<ShallowWater> _lastWater;
};

class ShallowWaterDripper final : public ShallowWaterObject {};

/// Knows the water and the camera that a pointer would stir it through, but stirs nothing.
class MouseController final : public ShallowWaterObject {
public:
    /// Whether a finger is over a widget.
    bool CheckGuiRaycastObjects() const;

    Ref<ShallowWater> _shallowWater;
    Ref<Camera> camera;

    COMPONENT_FIELDS(ShallowWaterObject, _shallowWater, camera)
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Quorvane {

class MeshRenderer;

/// A water surface whose ripples are simulated in a texture, which its material gets as "_ShallowWaveBuffer".
/// Points on it are UVs, and sizes are in texels.
class ShallowWater final : public Component {
public:
    enum class UpdateMode { EveryFrame, EveryPhysicsStep, OneStepAFrame };

    static constexpr float kUntilCleared = -1;

    /// Touches the water for `clearHitTime` seconds.
    void SetInputPosition(Vec2 texCoord, float inputSize, float minInputSize, bool inputPush, float clearHitTime);
    void ClearInput() { _didHit = false; }
    void SetDripPosition(Vec2 texCoord, float inputSize);
    void ClearDrip() { _didDrip = false; }

    std::shared_ptr<Shader> _updateShader;
    std::shared_ptr<Shader> _initShader;
    /// Changing it later does not resize the texture.
    Vec2 _resolution{512, 512};
    float _dampening = 0.99f;
    UpdateMode _updateMode = UpdateMode::EveryPhysicsStep;
    int _iterationsPerUpdate = 2;

    COMPONENT_FIELDS(Component, _updateShader, _initShader, _resolution, _dampening, _updateMode, _iterationsPerUpdate)

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;

    void PassSettings();
    void PassInputs();

    Ref<MeshRenderer> _renderer;
    Vec2 _prevResolution{0};
    std::shared_ptr<Material> _updateMat;
    std::shared_ptr<Material> _initMat;
    std::shared_ptr<SimulationTexture> _rt;

    Vec2 _curInputPosition{0};
    float _curInputSize = 0;
    float _minInputSize = 0;
    bool _didHit = false;
    bool _inputPush = false;
    double _hitTime = 0;
    float _clearHitTime = 0;

    Vec2 _curDripPosition{0};
    float _curDripSize = 0;
    bool _didDrip = false;
};
ENUM_NAMES(ShallowWater::UpdateMode, EveryFrame, EveryPhysicsStep, OneStepAFrame);

} // namespace Quorvane

/*
 * Feeds the settings and touches of a water surface to an update shader and steps the texture that
 * it simulates. OnStart builds both materials and the texture, and hands the texture to the
 * renderer's own material. The setters only record a touch or a drip; the next Update copies them
 * to the update material and then steps, unless the mode leaves stepping to FixedUpdate. A
 * non-null _rt marks a completed start, and both update methods do nothing without it.
 */
#include "foundation/decorations/shallow_water.h"

#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {
namespace {

constexpr std::string_view ShallowWaveBufferID = "_ShallowWaveBuffer";
constexpr std::string_view ShallowWaveResolution = "_ShallowWaveResolution";
constexpr std::string_view DampeningID = "_dampening";
constexpr std::string_view InputSizeID = "_inputSize";
constexpr std::string_view MinInputSizeID = "_minInputSize";
constexpr std::string_view GotInputID = "_gotInput";
constexpr std::string_view InputPushID = "_inputPush";
constexpr std::string_view InputXID = "_inputX";
constexpr std::string_view InputYID = "_inputY";
constexpr std::string_view DripSizeID = "_dripSize";
constexpr std::string_view GotDripID = "_gotDrip";
constexpr std::string_view DripInputXID = "_dripInputX";
constexpr std::string_view DripInputYID = "_dripInputY";

} // namespace

REGISTER_COMPONENT(ShallowWater);

// Holds a single touch: a new call replaces the last one and restarts its clock. Touched at 10 s
// with a clearHitTime of 0.5, the water is released in the first Update after 10.5 s.
void ShallowWater::SetInputPosition(Vec2 texCoord, float inputSize, float minInputSize, bool inputPush,
                                    float clearHitTime) {
    _curInputPosition = texCoord;
    _curInputSize = inputSize;
    _minInputSize = minInputSize;
    _inputPush = inputPush;
    _clearHitTime = clearHitTime;
    _didHit = true;
    _hitTime = Time::Elapsed();
}

// Unlike a touch, a drip has no clock: it stays on until ClearDrip.
void ShallowWater::SetDripPosition(Vec2 texCoord, float inputSize) {
    _curDripPosition = texCoord;
    _curDripSize = inputSize;
    _didDrip = true;
}

void ShallowWater::OnCreate() {
    _renderer = GetComponent<MeshRenderer>();
}

void ShallowWater::OnStart() {
    if (!_initShader || !_updateShader || !_renderer)
        return;
    _initMat = std::make_shared<Material>(_initShader);
    _updateMat = std::make_shared<Material>(_updateShader);
    // At least one texel a side, with fractions dropped: 0.5 becomes 1, and 300.7 becomes 300.
    const glm::ivec2 texels = glm::max(_resolution, 1.0f);
    _rt = std::make_shared<SimulationTexture>(texels.x, texels.y, _initMat, _updateMat);
    _prevResolution = _resolution;
    PassSettings();
    _renderer->OwnMaterial().SetTexture(ShallowWaveBufferID, _rt);
}

void ShallowWater::Update() {
    if (!_rt)
        return;
    PassSettings();
    PassInputs();
    if (_updateMode == UpdateMode::EveryFrame)
        _rt->Step(_iterationsPerUpdate);
    else if (_updateMode == UpdateMode::OneStepAFrame)
        _rt->Step(1);

    // Tested after the inputs are passed, so that even a touch of zero seconds reaches the
    // material once.
    if (_clearHitTime != kUntilCleared && Time::Elapsed() > _hitTime + _clearHitTime)
        ClearInput();
}

void ShallowWater::FixedUpdate() {
    if (_rt && _updateMode == UpdateMode::EveryPhysicsStep)
        _rt->Step(_iterationsPerUpdate);
}

void ShallowWater::PassSettings() {
    _updateMat->SetFloat(DampeningID, _dampening);
    // The exchange stores the new size and yields the one before it, so the vector is set only
    // when the size has changed.
    if (std::exchange(_prevResolution, _resolution) != _resolution)
        _updateMat->SetVector(ShallowWaveResolution, Vec4(_resolution, 0, 0));
}

void ShallowWater::PassInputs() {
    _updateMat->SetFloat(InputXID, _curInputPosition.x);
    _updateMat->SetFloat(InputYID, _curInputPosition.y);
    _updateMat->SetFloat(InputSizeID, _curInputSize);
    _updateMat->SetFloat(MinInputSizeID, _minInputSize);
    _updateMat->SetFloat(GotInputID, _didHit ? 1 : 0);
    _updateMat->SetFloat(InputPushID, _inputPush ? 1 : 0);
    _updateMat->SetFloat(DripInputXID, _curDripPosition.x);
    _updateMat->SetFloat(DripInputYID, _curDripPosition.y);
    _updateMat->SetFloat(DripSizeID, _curDripSize);
    _updateMat->SetFloat(GotDripID, _didDrip ? 1 : 0);
}

} // namespace Quorvane

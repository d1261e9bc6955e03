#include "stone/booth/booth_curtain.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace Quorvane {
namespace {

/// Beyond the curtain, so that the camera still sees it whole.
constexpr float kBehindCurtain = 0.05f;

Ref<Camera> CameraOf(const Node& curtain) {
    const Ref<Node> parent = curtain.Parent();
    return parent ? parent->GetComponent<Camera>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(BoothCurtain);

void BoothCurtain::OnEnable() {
    if (const Ref<Camera> camera = CameraOf(GetNode()))
        openFarClip_ = camera->farClip;
}

void BoothCurtain::OnDisable() {
    if (const Ref<Camera> camera = CameraOf(GetNode()))
        camera->farClip = openFarClip_;
}

// After the fade's step, so that the frame that shows the curtain in full is already spared what it hides.
void BoothCurtain::LateUpdate() {
    const Ref<Camera> camera = CameraOf(GetNode());
    if (!camera)
        return;
    const bool isDown = GetComponent<SpriteRenderer>()->color.a >= 1;
    camera->farClip = isDown ? GetNode().LocalPosition().z + kBehindCurtain : openFarClip_;
}

} // namespace Quorvane

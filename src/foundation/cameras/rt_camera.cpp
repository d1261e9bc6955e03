/*
 * Keeps a registry from view to camera and switches views through it. `Open` enables one camera
 * and then posts `CAMERA_OPENED`; the areas that hear it call `YieldToOpened` to switch theirs
 * off. `OnCreate` has to have run before a view can be found.
 */
#include "foundation/cameras/rt_camera.h"

#include <map>

#include "foundation/notify/ex_notify.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace Quorvane {
namespace {

constexpr float kOpenDepth = 1;
constexpr float kClosedDepth = -2;

/// A camera that is destroyed reads as absent, so none has to sign off.
struct CameraDict : std::map<RTCameraType, Ref<RTCamera>> {};

} // namespace

REGISTER_COMPONENT(RTCamera);

Camera& RTCamera::CameraOf(RTCameraType type) {
    const Ref<RTCamera> view = Find(type);
    if (!view)
        throw std::out_of_range(fmt::format("no camera is registered for the view {}", EnumName(type)));
    return *view->camera_;
}

Ref<RTCamera> RTCamera::Find(RTCameraType type) {
    // Asking for an unregistered view adds an empty entry, which reads as absent and does not
    // block a later registration.
    return Service<CameraDict>()[type];
}

bool RTCamera::IsOn(RTCameraType type) {
    const Ref<RTCamera> view = Find(type);
    return view && view->camera_->IsEnabled();
}

void RTCamera::Open(RTCameraType type) {
    Camera& camera = CameraOf(type);
    camera.SetEnabled(true);
    camera.depth = kOpenDepth;
    SendNotification(CAMERA_OPENED, type);
}

void RTCamera::YieldToOpened(RTCameraType own, const NotifyArgs& opened) {
    // A payload that is no `RTCameraType` counts as the own view, so the camera stays on.
    if (opened.Args.As<RTCameraType>().value_or(own) == own)
        return;
    Camera& camera = CameraOf(own);
    camera.SetEnabled(false);
    camera.depth = kClosedDepth;
}

void RTCamera::OnCreate() {
    camera_ = GetComponent<Camera>();
    if (Find(CameraType))
        Log::Error("{}: the view {} has a camera already", Describe(), EnumName(CameraType));
    else
        Service<CameraDict>()[CameraType] = this;

    if (enableRT) {
        // A size of zero stands for the screen's size at the moment of creation; the texture is
        // not resized here afterwards.
        const glm::ivec2 size = textureSize == Vec2(0) ? Screen::Size() : textureSize;
        CamRenderTexture = std::make_shared<RenderTexture>(size.x, size.y);
        camera_->target = CamRenderTexture;
    }
}

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/render/camera.h"

namespace Quorvane {

struct NotifyArgs;

/// The views of the game. Every area lies in the one lobby scene and is shown by switching its camera on.
enum class RTCameraType {
    None,
    Booth,
    Workshop,
    JadeImageGen,
    JadeInfo,
    Exhibition,
    Polishing,
    DigChip,
    WuNiuLib,
    VillaLib,
    FishPond,
    TigerGame,
    TigerLib,
};
ENUM_NAMES(RTCameraType, None, Booth, Workshop, JadeImageGen, JadeInfo, Exhibition, Polishing, DigChip, WuNiuLib,
           VillaLib, FishPond, TigerGame, TigerLib);

/// Registers the camera on its node as that of a view. The windows' camera draws over whichever views are on.
class RTCamera final : public Component {
public:
    /// The view's camera. Throws when the view is not registered.
    static Camera& CameraOf(RTCameraType type);

    /// Nothing when the view is not registered.
    static Ref<RTCamera> Find(RTCameraType type);

    /// Whether the view is registered and its camera is enabled.
    static bool IsOn(RTCameraType type);

    /// Switches the view on and posts `CAMERA_OPENED`, on which the other areas switch theirs off.
    static void Open(RTCameraType type);

    /// An area's answer to `CAMERA_OPENED`: switches its own view off, unless that is the one opened.
    static void YieldToOpened(RTCameraType own, const NotifyArgs& opened);

    RTCameraType CameraType = RTCameraType::None;

    /// Draws into a texture in place of the screen: one of `textureSize`, or else of the screen's size.
    bool enableRT = false;
    Vec2 textureSize;
    std::shared_ptr<RenderTexture> CamRenderTexture;

    COMPONENT_FIELDS(Component, CameraType, enableRT, textureSize)

private:
    void OnCreate() override;

    Ref<Camera> camera_;
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/render/camera.h"

namespace Quorvane {

class RawImage;

/// A place that has a camera of its own, so that windows can show it live.
class Filmed {
public:
    void SetFilming(bool filming) const { rtCamera->SetEnabled(filming); }

    /// Starts the camera, and has `picture` show what it sees.
    void ShowLiveIn(RawImage& picture) const;

    Ref<Camera> rtCamera;
    std::shared_ptr<RenderTexture> CamRenderTexture;

protected:
    /// Gives the camera its texture, and leaves it off.
    void SetUpCamera();
};

} // namespace Quorvane

#pragma once

#include <string_view>

#include "platform/render/camera.h"

namespace Quorvane {

/// The workshop's scene, where stones are sawn and carved. Others reach it through `BoothManager::pWorkshopCtrl`.
class WorkshopCtrl final : public Component {
public:
    /// Shows one of the common textures behind the stone.
    void SetBackdrop(std::string_view textureName);

    Ref<Camera> areaCamera;

    /// While set, fingers do not drag the stone.
    bool IsSwallow = false;

    COMPONENT_FIELDS(Component, areaCamera)

private:
    void OnCreate() override;
};

} // namespace Quorvane

#include "workshop/workshop_ctrl.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(WorkshopCtrl);

void WorkshopCtrl::OnCreate() {
    BoothManager::Instance().pWorkshopCtrl = this;
}

void WorkshopCtrl::SetBackdrop(std::string_view textureName) {
    const auto texture = BundleManager::Instance().LoadBundle<Texture>(Const::SINGLE_TEXTURE_COMMON_PATH, textureName);
    GetNode().Find<MeshRenderer>("Root/Select_Stone_Plane_01")->OwnMaterial().SetMainTexture(texture);
}

} // namespace Quorvane

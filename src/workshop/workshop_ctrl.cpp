/*
 * Registers the workshop with the booth on creation, which is how windows reach it, and changes
 * the picture behind the stone.
 */
#include "workshop/workshop_ctrl.h"

#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"
#include "workshop/backdrop.h"

namespace Quorvane {

REGISTER_COMPONENT(WorkshopCtrl);

void WorkshopCtrl::OnCreate() {
    BoothManager::Instance().pWorkshopCtrl = this;
}

void WorkshopCtrl::SetBackdrop(std::string_view textureName) {
    // The result is dereferenced unchecked, so the scene must keep a MeshRenderer at this path.
    SetStageBackdrop(*GetNode().Find<MeshRenderer>("Root/Select_Stone_Plane_01"), textureName);
}

} // namespace Quorvane

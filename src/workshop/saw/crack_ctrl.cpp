/*
 * Readies a crack for carving and switches its highlight: triggers on the child colliders report
 * touches to the one CrackCtrl, which sets a material flag, and a dropped style clears it.
 */
#include "workshop/saw/crack_ctrl.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/ui/ui_helper.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {

void CrackCtrl::Init() {
    UIHelper::SetLayer(&GetNode(), Const::LAYER_STONE_CRACK);
    meshRenderer = GetComponent<MeshRenderer>();
    GetNode().AddComponent<MeshCollider>();

    // Gathered after the crack's own MeshCollider is added, so that it too is told to ignore the
    // others; the loop then skips it, and only colliders on child nodes get a trigger.
    const std::vector<Ref<Collider>> colliders = GetNode().FindAllInChildren<Collider>();
    Collider::IgnoreEachOther(colliders);
    for (const Ref<Collider>& collider : colliders) {
        if (&collider->GetNode() != &GetNode())
            collider->GetNode().AddComponent<CrackCollider>()->Init(this);
    }
}

void CrackCtrl::Overlap(bool isOverlapped) {
    if (std::exchange(overlap, isOverlapped) != isOverlapped)
        meshRenderer->OwnMaterial().SetFloat("Collision_Color_ONOFF", overlap ? 1 : 0);
}

void CrackCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify(STONE_DROP_CARVE_STYLE, &CrackCtrl::OnStyleDropped, this);
}

void CrackCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

LayerMask CrackCollider::Layers() const {
    return Const::LAYER_CARVE_STYLE;
}

} // namespace Quorvane

#include "foundation/effects/anim_fac.h"

#include "platform/animation/tween.h"

namespace Quorvane {
namespace {

constexpr float kFlightSeconds = 10;

} // namespace

REGISTER_COMPONENT(AnimFac);

void AnimFac::PlayAnim(std::string_view name, Ref<Node> parent, Vec3 localPosition, Vec3 moveTarget, Vec3 localScale,
                       float waitSeconds, bool move) {
    const auto effect = FindEffect(m_Factory, name);
    if (!effect)
        return;
    objGO = InstantiateEffect(*effect, parent);
    FWaitForSeconds = waitSeconds;
    objGO->SetLocalPosition(localPosition);
    objGO->SetLocalScale(localScale);
    objGO->SetActive(true);
    if (!move) {
        StratWaitSeconds();
        return;
    }

    // The effect lies in the scene, where it may outlast the window that this factory is on.
    Tween::Move(objGO, moveTarget, kFlightSeconds).SetEase(Ease::OutBack).OnComplete([self = Ref(this), obj = objGO] {
        if (self)
            self->TestWaitForSeconds(obj);
        else
            obj->Destroy();
    });
}

} // namespace Quorvane

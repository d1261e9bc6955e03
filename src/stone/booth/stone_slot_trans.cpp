/*
 * Returns a booth slot to its resting place, removing its animator first so that no clip can move
 * it again.
 */
#include "stone/booth/stone_slot_trans.h"

#include "platform/animation/animator.h"

namespace Quorvane {

REGISTER_COMPONENT(StoneSlotTrans);

void StoneSlotTrans::PutBack() {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->DestroyComponentNow();
    GetNode().SetLocalPosition(vec);
    GetNode().SetLocalRotation(kNoRotation);
}

} // namespace Quorvane

/*
 * Draws one of the skeleton's looks and derives its three clip indices: with six clips there are
 * two looks, and drop 1 gives idle 3 and pick-up 5.
 */
#include "rewards/gifts/special_gift_pick_obj_ctrl.h"

#include "platform/core/random.h"

namespace Quorvane {

REGISTER_COMPONENT(SpecialGiftPickObjCtrl);

void SpecialGiftPickObjCtrl::ChooseClips(int clipCount) {
    constexpr int kClipsOfALook = 3;
    constexpr int kFromIdleToPickUp = 2;
    const int looks = clipCount / kClipsOfALook;
    DropAniIndex = Random::Range(0, looks);
    IdelAniIndex = looks + DropAniIndex;
    PickUpAniIndex = IdelAniIndex + kFromIdleToPickUp;
}

} // namespace Quorvane

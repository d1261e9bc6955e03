/*
 * Stores a chip's size as the last character of its node's name, and watches a buried chip until
 * nothing in its layer mask touches it. Init starts the delay before that watch, which ends by
 * reporting the chip to the board.
 */
#include "dig/board/chip.h"

#include "dig/board/dig_chip_ctrl.h"
#include "foundation/tables/config.h"
#include "platform/core/format.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {
namespace {

constexpr float kSettleSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(DigChipCollider);

std::string ChipName(bool big) {
    return Format("chip_{0}", big ? 1 : 0);
}

bool IsBigChip(const Node& chip) {
    return chip.Name().ends_with("1");
}

int ChipExp(bool big) {
    return ConfigInt(big ? Const::KEY_DIG_SHOP_EXP_BIG_CHIP : Const::KEY_DIG_SHOP_EXP_SMALL_CHIP);
}

void DigChipCollider::OnCreate() {
    boxCollider = GetComponent<BoxCollider2D>();
}

void DigChipCollider::Init() {
    // A chip that has just been placed may have no contacts yet, and without the wait it could
    // count as dug out at once.
    CallLater(kSettleSeconds, Bind(this, &DigChipCollider::Run));
}

void DigChipCollider::FixedUpdate() {
    if (!running || boxCollider->IsTouching(layerMask))
        return;
    running = false;
    SetEnabled(false);
    DigChipCtrl::Instance().OnDigOut(&GetNode());
}

} // namespace Quorvane

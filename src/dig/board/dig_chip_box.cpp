/*
 * Moves freed chips into the box, closes it at the end of a game and hands its chips over. A freed
 * chip waits, takes the first empty slot as its parent and flies there; its landing checks whether
 * the box now holds a whole game's chips, and if so the lids close and the result opens. A slot's
 * contents are read from its child node alone, so taking the parent is what fills it.
 */
#include "dig/board/dig_chip_ctrl.h"

#include <algorithm>

#include "dig/board/board_layout.h"
#include "dig/board/chip.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {
namespace {

constexpr float kUncoveredSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
// This order draws a chip above the others and also marks it as still in flight, which
// ReleaseBoxedChips relies on.
constexpr int kFlyingOrder = 10;
constexpr Vec3 kPlaceInSlot{0, 0.2f, 0};
constexpr float kBigChipTurn = -90;
constexpr float kBigChipScale = 0.52f;
constexpr float kSmallChipScale = 0.65f;
constexpr float kSecondsBetweenLids = 0.2f;

bool IsLid(const Ref<Node>& node) {
    return node->Name().starts_with("GZ_");
}

bool IsEmpty(const Ref<Node>& slot) {
    return slot->ChildCount() == 0;
}

void EndFlight(const Node& chip) {
    PostSound("Stop_FeiCuiFeiChu");
    chip.GetComponent<SpriteRenderer>()->sortingOrder = 0;
}

} // namespace

std::vector<Ref<Node>> DigChipCtrl::Lids() const {
    std::vector<Ref<Node>> lids = Head->Children();
    std::erase_if(lids, std::not_fn(IsLid));
    return lids;
}

std::vector<Ref<Node>> DigChipCtrl::Slots() const {
    std::vector<Ref<Node>> slots = Head->Children();
    std::erase_if(slots, IsLid);
    return slots;
}

Routine DigChipCtrl::FlyChipToBox(Ref<Node> chipTran) {
    co_await Seconds(kUncoveredSeconds);
    PostSound("Play_FeiCuiFeiChu");
    const std::vector<Ref<Node>> slots = Slots();
    // The slot is looked up after the wait and taken without another one in between, so two chips
    // freed together can't choose the same slot. With no empty slot the chip stays where it is.
    const auto slot = std::ranges::find_if(slots, IsEmpty);
    if (slot == slots.end())
        co_return;

    const bool big = IsBigChip(*chipTran);
    chipTran->SetParent(*slot, Keep::World);
    chipTran->GetComponent<SpriteRenderer>()->sortingOrder = kFlyingOrder;
    Tween::Scale(chipTran, big ? kBigChipScale : kSmallChipScale, kFlightSeconds).SetEase(Ease::Linear);
    Tween::Rotate(chipTran, FromEuler({0, 0, big ? kBigChipTurn : 0}), kFlightSeconds).SetEase(Ease::Linear);
    Tween::Move(chipTran, (*slot)->ToWorld(kPlaceInSlot), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, chipTran] {
            EndFlight(*chipTran);
            PostSound("Play_FeiCuiJinXiang");
            StartRoutine(CheckTotalDigOut());
        });
}

Routine DigChipCtrl::CheckTotalDigOut() {
    // A chip in flight counts too, since the slot became its parent at take-off.
    if (std::ranges::count_if(Slots(), std::not_fn(IsEmpty)) == kChipsInGame)
        co_await CloseBoxAndShowResult();
}

// It takes two lids or more for a chip that the last step frees to be in its slot when the result opens.
Routine DigChipCtrl::CloseBoxAndShowResult() {
    Nam = 0;
    ResetSteps();
    for (const Ref<Node>& lid : Lids()) {
        PostSound("Play_GuanXiangZi");
        lid->GetComponent<Animator>()->SetBool("Close", true);
        co_await Seconds(kSecondsBetweenLids);
    }
    // With two lids the result opens after 0.2 + 0.2 + 0.2 = 0.6 seconds, just past the 0.5 that a
    // freed chip waits before it takes its slot.
    co_await Seconds(kSecondsBetweenLids);
    UIManager::Instance().OpenWndBy(Wnd::DigChipResult);
}

std::vector<int> DigChipCtrl::GetDigChips() const {
    std::vector<int> contents;
    for (const Ref<Node>& slot : Slots()) {
        // The list keeps the order of the slots and has an entry for each, so a big chip, a gap
        // and a small chip give 1, -1, 0.
        if (IsEmpty(slot))
            contents.push_back(kEmptySlot);
        else
            contents.push_back(IsBigChip(*slot->Child(0)) ? kBigChip : kSmallChip);
    }
    return contents;
}

std::vector<Ref<Node>> DigChipCtrl::ReleaseBoxedChips() {
    // A game end that is still under way must not open the result again.
    StopAllRoutines();
    std::vector<Ref<Node>> chips;
    for (const Ref<Node>& slot : Slots()) {
        const Ref<Node> chip = slot->Child(0);
        if (!chip)
            continue;
        // The killed flight no longer does its own tidying, so its sound is stopped and its
        // drawing order restored here. The chip keeps the scale and turn it had reached.
        if (chip->GetComponent<SpriteRenderer>()->sortingOrder == kFlyingOrder) {
            Tween::KillAllOf(chip);
            EndFlight(*chip);
        }
        chip->GetComponent<BoxCollider2D>()->DestroyComponent();
        chip->GetComponent<DigChipCollider>()->DestroyComponent();
        chips.push_back(chip);
    }
    return chips;
}

} // namespace Quorvane

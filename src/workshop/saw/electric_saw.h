#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/animator.h"
#include "workshop/saw/cut_outcome.h"
#include "workshop/saw/cut_reveal.h"
#include "workshop/saw/saw_parts.h"
#include "workshop/saw/stone_saw.h"

namespace Quorvane {

class SlicedHull;
class SlicedStone;
struct NotifyArgs;

/// The workshop's saw. It cuts the bought stone along its own YZ plane and keeps the half on its left.
class ElectricSaw final : public StoneSaw {
public:
    static ESliceResult CalcSliceResult(const UStone& stone) { return GradeCut(stone); }

    void OnBeginSlice() override;
    void OnCompleteSlice() override;
    void OnStoneMoving(float speed) override;

    std::shared_ptr<AnimationController> UpperAnimatorController;
    std::shared_ptr<AnimationController> LowerAnimatorController;
    Ref<Quorvane::SliceVFX> SliceVFX;
    Ref<Node> SawTableSlot;
    Ref<CutReveal> Reveal;

    /// Where, in the world, the halves' animations start.
    Vec3 UpperPosition{0};
    Vec3 LowerPosition{0};

    COMPONENT_FIELDS(StoneSaw, UpperAnimatorController, LowerAnimatorController, SliceVFX, SawTableSlot, Reveal,
                     UpperPosition, LowerPosition)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);

    void SetShown(bool shown);
    void LoadSawTableModel(std::string_view model);
    /// False when the stone was put back uncut.
    bool SliceStone();
    void PutStoneBack();
    void DropUpperHalf(const SlicedHull& cut, const CutOutcome& outcome);
    void KeepLowerHalf(SlicedHull& cut, const CutOutcome& outcome);
    Routine Complete(Ref<SlicedStone> half);
};

} // namespace Quorvane

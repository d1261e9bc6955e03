#pragma once

#include <memory>

#include "platform/animation/animator.h"
#include "workshop/saw/cut_outcome.h"
#include "workshop/saw/edge_collider.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/saw/stone_saw.h"

namespace Quorvane {

class SlicedHull;

/// The half that the challenge's saw keeps, which tells the windows whether the stone held jade.
class TigerGameSlicedStone final : public SlicedStone {
    RTCameraType View() const override { return RTCameraType::TigerGame; }
};

/// The challenge's saw. It cuts the current stone across its forward axis and keeps the half that lies ahead.
class TigerGapElectricSawCtrl final : public StoneSaw {
public:
    void OnBeginSlice() override;
    void OnCompleteSlice() override;

    std::shared_ptr<AnimationController> UpperAnimatorController;
    Ref<Node> SliceVFX;

    COMPONENT_FIELDS(StoneSaw, UpperAnimatorController, SliceVFX)

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClearAway(const NotifyArgs&);

    void SliceStone();
    void DropUpperHalf(const SlicedHull& cut, const CutOutcome& outcome);
    void KeepLowerHalf(SlicedHull& cut, const CutOutcome& outcome);

    Ref<Node> hullStone;
};

/// Tells the saw when its moving blade meets the stone, and a while later that it is through. It has to pass over the
/// stone's shoulder, with the stone's bulk on its right, and clear of the half that is kept.
class EdgeTigeCollider final : public BladeLine {
public:
    Ref<TigerGapElectricSawCtrl> tigerGapElectricSawCtrl;

    COMPONENT_FIELDS(BladeLine, tigerGapElectricSawCtrl)

private:
    void Update() override;
    void Complete();

    bool enter = false;
    float secondsToComplete = 0;
};

/// Moves the saw machine into the stone after a guess, and back for the next stone.
class TigerGapAnim final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);
    Routine GoBack();
};

} // namespace Quorvane

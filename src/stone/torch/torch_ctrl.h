#pragma once

#include <array>

#include "foundation/const.h"
#include "platform/animation/animator.h"
#include "platform/render/lamp.h"
#include "stone/booth/booth_ctrl.h"

namespace Quorvane {

class BoxCollider;

/// The torch in the booth. It follows the finger over a stone's four hidden spots, until its beam has met the one that
/// shows the core, or all four.
class TorchCtrl final : public Component {
public:
    /// Brings the current stone forward, with the torch if there is anything to find, and opens "BoothPreviewWnd".
    void ClickStone();

    /// Ends the search at once, with the core found.
    void SetIdentifyCore() { FindCoreAt(1); }

    /// Puts the torch down.
    void QuitBoothPreview();

    /// The torch is up and follows the finger.
    bool dragTourchEnable = false;

    /// False while the guide explains the torch.
    bool BeginConsumePower = true;

    /// The beam runs along its node's x axis.
    Ref<Animator> torchRoot;
    Ref<Lamp> lightOfStone;
    Ref<BoothCtrl> pBoothCtrl;

    /// The world z of the plane on which the torch moves.
    float distance = -0.7f;
    Color identifyColor{1, 0.96862745f, 0.69411767f, 1};

    COMPONENT_FIELDS(Component, torchRoot, lightOfStone, pBoothCtrl, distance, identifyColor)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGoBack(const NotifyArgs&);

    Routine FocusOnStone();
    Routine GoBackBooth();
    void SetStonePosColliderState(bool enable);
    void FollowFinger();
    void TestBeam();
    void FindCoreAt(int spot);
    void EndSearch(int result);

    /// Of the stone in hand, from spot 1. One that has been found is switched off.
    std::array<Ref<BoxCollider>, Const::TORCH_POS_COUNT> spots_;
    float identifyPosScale = 1.5f;
    bool fingerMoved = false;
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorvane {

class AnimationController;
class Animator;
class Camera;
class GapElectricSawCtrl;
class MeshRenderer;
class TorchCtrl;
struct NotifyArgs;
struct RolledStone;

/// The booth's scene: it lays out the stones that were rolled, hands one to a tool, and clears up afterwards.
class BoothCtrl final : public Component {
public:
    /// Hands the current stone to the tool of this visit.
    void InspectCurrentStone();

    /// Moves the slot that carries the current stone.
    Animator& SlotAnimator() const;

    // A priced booth shows its current stone alone, and puts it back.
    void WNAreaToPreview();
    void WNPreviewToArea();

    Ref<Camera> areaCamera;
    Ref<Node> tsRoot;
    Ref<MeshRenderer> goBgPlane;

    /// Hides the stall behind a stone that has been taken up.
    Ref<Node> goBackBgPlane;
    Ref<Node> tsHelpStoneSlot;
    Ref<Node> tsWNGatherSlot;
    Ref<GapElectricSawCtrl> pGapElectricSawCtrl;
    Ref<TorchCtrl> torchCtrl;

    /// Its clips start from wherever a slot rests, so one serves all eight.
    std::shared_ptr<AnimationController> slotController;

    void ListFields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);

    void EnterBooth(int boothId, int realCostMoney);
    void CreateStone(const RolledStone& rolled);
    void SetStonePlane();
    void QuitBoothPreview();
    void ShowCurrentStoneAt(Ref<Node> place, bool alone);
};

/// Sends the booth's current stone, now the player's, to the saw. A window that hears `BUY_STONE_CLOSE_PREVIEW` as "the
/// stone has gone back" closes itself first.
void TakeStoneToWorkshop();

} // namespace Quorvane

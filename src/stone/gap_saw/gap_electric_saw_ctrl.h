#pragma once

#include "platform/animation/animator.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/gap_saw/jmj_item_ctrl.h"

namespace Quorvane {

/// Marks where a window is cut into a stone.
class GapPoint final : public Component {};

/// Hears the events of the saw table's clips, which have none.
class SliceGapAnimEventHandle final : public Component {};

/// The leading point of a saw head. Its forward axis is the way in which it cuts.
class EdgeColliderJMJ final : public Component {
public:
    /// Shown while the blade is in the stone.
    Ref<Node> Slice_VFX_JMJ;

    COMPONENT_FIELDS(Component, Slice_VFX_JMJ)
};

/// The gap saw in the booth. It comes to the stone's next marker, measures the stone along the blade and watches the
/// player push it through. What the cut then shows is the business of the gap saw's window.
class GapElectricSawCtrl final : public Component {
public:
    /// Brings the current stone forward, with the saw when it can take another window, and opens "SliceGapWnd".
    void ClickStone();

    /// Brings the saw for the next window.
    void RunAction();
    void ResetJMJ();
    void QuitBoothPreview();

    /// The carrier, whose local position is how far the player has pushed it.
    Ref<JmjItemCtrl> goJMJ;
    Ref<Animator> tsSawTableSlot;

    // The left head cuts the first window and the right head the second.
    Ref<Node> goLeftJMJ;
    Ref<Node> goRightJMJ;
    Ref<Node> goGapElectricSawPivot;
    Ref<BoothCtrl> pBoothCtrl;

    COMPONENT_FIELDS(Component, goJMJ, tsSawTableSlot, goLeftJMJ, goRightJMJ, goGapElectricSawPivot, pBoothCtrl)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    Routine InvincibleCor();
    Routine InvincibleJMJCor();
    Routine InvincibleRotaCor(std::string resetTrigger);
    Routine Invincible_BOOTH_GOBACK();
    Routine JMJMoveOver();

    void ShowHeadFor(int openWindows);
    void MoveJMJ();
    void MoveJmjAxis();
    bool Measure();
    void BeginCut();
    void EndJMJ();
    void OnSawBack();
    void OnGoBack();

    /// Lowers the carrier and, if the saw is out at the stone, sends it away with this clip.
    void Withdraw(std::string_view trigger);

    /// Of the head in use; nothing until the saw has come to a stone.
    Ref<EdgeColliderJMJ> goJMJEdgeCollider;
    RoutineHandle StartCor;
    RoutineHandle approach_;
    RoutineHandle turn_;

    /// The cut has ended, so the height limit does not end it again.
    bool IsErrorJmj = false;
};

} // namespace Quorvane

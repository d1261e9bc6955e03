#pragma once

#include "foundation/ui/ui_base.h"
#include "guide/records/guide_rows.h"

namespace Quorvane {

class UI_BeginnerGuide : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_BgImage;
    Ref<Image> m_Tip;
    Ref<Text> m_TipText;
    Ref<Image> m_Dialog;
    Ref<Text> m_Talk;
    Ref<Image> m_Arrow;
    Ref<Node> m_Touch;
    Ref<Button> m_Cycle;
    Ref<Node> m_Finger;
};

/// Shows one step of the guide: the master's words, a circle to tap, or a finger that shows a drag.
class UI_BeginnerGuideLogic final : public UI_BeginnerGuide {
public:
    /// The master's figure.
    Ref<Node> ShiFu;

    COMPONENT_FIELDS(UIBase, ShiFu)

private:
    /// The values of the finger's "State".
    enum Gesture { kTap = 1, kPushUp, kRub, kPullOut };

    void SetInterestNotify() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override;

    void SetupGuideStep(const PBeginnerGuide& step, Action callback, Vec3 position, const Arg& args);
    void SetupTap(const PBeginnerGuide& step, Action callback, const Arg& args);
    void SetupDragOn(Ref<Node> dragged, Action callback);
    void ShowBackground(bool interactive);
    void Dim(bool dimmed);
    /// The hint lies beside the target, unless the target's window keeps another place for it.
    void ShowPointer(const PBeginnerGuide& step, Vec3 position, Gesture gesture, const Arg& args);
    /// Where the hint goes, in the parent of `m_Tip`, for a pointer at `pointer` there.
    Vec2 HintPlace(Ref<Node> target, Vec2 pointer, Gesture gesture) const;
    void HidePointer();
    /// An action that takes the pointer away and completes the step.
    Action Finishing(Action callback);
    /// Draws the target over the dimmed screen, and the pointer over the target.
    void SetRenderOrder(Ref<Node> raised);

    void SetupDialogue(const PBeginnerGuide& step, Action callback);
    Routine ShowTalks(std::string text);
    void ShowWholeTalk(const std::string& text);
    Routine WaitIdleXiaoShi(Action callback);

    // What completes the drag step that is showing.
    Action DragUpDownFinish;
    Action DragLeftRightFinish;
    /// What has been raised.
    Ref<Node> target;
    bool bTalking = false;
};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_DoorJuanZhou : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Halo;
    Ref<Node> m_Cong; ///< The roller.
    Ref<Node> m_Reel; ///< The paper.
    Ref<Node> m_Title;
    Ref<Text> m_Star;
    Ref<Text> m_Desc;
    Ref<Text> m_Name;
    Ref<Node> m_Flag;
};

/// Celebrates a room that has just opened with a scroll that unrolls, and fireworks over the hall.
class UI_DoorJuanZhouLogic final : public UI_DoorJuanZhou {
public:
    /// Plays the scroll of the first room whenever the window is shown.
    bool m_DebugMode = false;

    // Seconds.
    float m_CongTime = 0.5f;
    float m_ReelTime = 0.3f;
    float m_HaloTime = 10;
    float m_ContentDelay = 0.1f;
    float m_ContentTime = 0.2f;

    COMPONENT_FIELDS(UIBase, m_DebugMode, m_CongTime, m_ReelTime, m_HaloTime, m_ContentDelay, m_ContentTime)

private:
    void SetInterestNotify() override { mNotificationList = {OPEN_DOOR_END}; }
    void Ready() override { InitViews(); }
    void HandleNotification(const NotifyArgs& args) override;
    void OnEnable() override;

    void InitViews();
    void UpdateView(int roomId);
    void PlayAnimation(Action callback);
    void ShowPaperAndHalo();
    void OnUnrolled();
    Routine DelayCloseWindow();
    void OnBackButtonClicked();
    void OnCloseWindow();

    int m_RoomId = 0; ///< The row of the room shown.
    RoutineHandle fireworks_;
    RoutineHandle closing_;
};

class DoorJuanZhouProxy final : public ProxyBase<DoorJuanZhouProxy> {};

} // namespace Quorvane

/*
 * Splits the mission window in two: a base that finds and holds the widgets, and a logic class
 * that fills them and answers taps and notifications.
 */
#pragma once

#include "foundation/ui/ui_base.h"
#include "guide/records/mission_records.h"

namespace Quorvane {

class UI_NoviceMission : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_closeBtn;
    Ref<Text> m_Desc;
    Ref<Text> m_RewardText;
    Ref<Image> m_RotateHalo;
    Ref<Text> m_Progress;
    Ref<Image> m_Icon;
    Ref<Text> m_Num;
    Ref<Button> m_JumpBtn;
    Ref<Button> m_ClaimBtn;
    Ref<Button> m_AdBtn;
};

/// The current mission: what to do and the way there, or its reward once it is done.
class UI_NoviceMissionLogic final : public UI_NoviceMission {
    // A claim can send both, NOVICE_MISSION_CHANGED first.
    void SetInterestNotify() override { mNotificationList = {NOVICE_MISSION_CHANGED, NOVICE_MISSION_SHOW_REWARD}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void UpdateUI();
    void ShowReward();
    void ShowProgress(const UNoviceMission& mission);
    void ShowStatus(const UNoviceMission& mission);
    void OnJumpBtnClick();
    void OpenRewardWnd(const PNoviceMission& claimed, int added);

    // The offered mission's table row, not owned. Each UpdateUI sets it again; it is null before
    // the first one and when no mission is offered.
    const PNoviceMission* pMission = nullptr;
};

} // namespace Quorvane

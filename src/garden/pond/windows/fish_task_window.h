/*
 * Declares the fish-food window in two layers, with the widgets in a base class and the behaviour
 * in the logic class on top, plus the formatter for its countdown.
 */
#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "garden/pond/windows/fish_task_list.h"

namespace Quorvane {

// Holds the widgets that Init binds by path; it has no behaviour of its own.
class UI_VillaFishTask : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_FeedingBtn;
    Ref<Slider> m_Progress;
    Ref<Image> m_ProgressFill;
    Ref<Text> m_ProgressText;
    Ref<Text> m_TitleCurLevel;
    Ref<Node> m_MaxLevel;
    Ref<Text> m_LevelText;
    Ref<Text> m_CapacityText;
    Ref<Node> m_LevelUp;
    Ref<Text> m_CurLevel;
    Ref<Text> m_CurCapacity;
    Ref<Text> m_NextLevel;
    Ref<Text> m_NextCapacity;
    Ref<Button> m_LevelUpBtn;
    Ref<Image> m_Giftlcon;
    Ref<Text> m_CoinNum;
    Ref<Node> m_CapacityRedpoint;
    Ref<Node> m_Content;
    Ref<Text> m_RefreshTimeText;
    Ref<Button> m_AdAddFishFoodBtn;
    Ref<Text> m_AddFishFoodText;
    Ref<Text> m_ADAddFishFoodText;
    Ref<Button> m_RefreshTaskBtn;
    Ref<Text> m_ADRefTaskText;
    Ref<Button> m_CloseBtn;
};

/// Where fish food comes from: garden tasks to claim, videos, and a bigger store.
class UI_VillaFishTaskLogic final : public UI_VillaFishTask {
public:
    // May be unset, so it is tested before each use.
    Ref<UI_VillaQuestListCtrl> scrollList;

    // Lists the field that is supplied from outside; the widgets in the base class are bound in
    // Init instead.
    COMPONENT_FIELDS(UI_VillaFishTask, scrollList)

private:
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override;

    void RefreshFishFood();
    void RefreshCapacity();
    void RefreshAdCounts();
    void RefreshAddFishFoodText();
    void RefreshRenewalTime();
    void OnCapacityLevelUp();
    void OnAdAddFishFood();
    void OnAdRefreshTasks();
    void PlayRefreshAd();

    // Set by VILLA_FEEDADV_BEGINNER; while it is true, the food button skips the video.
    bool Beginner = false;
    // Seconds gathered in Update since the countdown was last redrawn.
    float lastRefresTime = 0;
};

/// The text of the time left until the daily counters renew.
std::string RenewalTimeText(double secondsToMidnight);

} // namespace Quorvane

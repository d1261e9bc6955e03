#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "rewards/records/quest.h"

namespace Quorvane {

class ScrollView;
class UI_VillaQuestListCtrl;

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
    Ref<UI_VillaQuestListCtrl> scrollList;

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

    bool Beginner = false;
    float lastRefresTime = 0;
};

/// The list of garden tasks in the fish-food window.
class UI_VillaQuestListCtrl final : public Component {
public:
    void Init();
    void UpdateList();
    void RefreshTaskList() { UpdateList(); }

    Ref<Node> m_Prefab;
    Ref<Node> m_Header;
    Ref<ScrollView> m_ScrollView;

    COMPONENT_FIELDS(Component, m_Prefab, m_Header)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNotify(const NotifyArgs& args);

    bool initialized = false;
};

/// One garden task: its reward, progress, and a claim or "go" button.
class UIFishTaskItem final : public Component {
public:
    void UpdateItem(std::shared_ptr<Quest> shown);

    Ref<Node> m_Reward;
    Ref<Image> m_RewardIconImage;
    Ref<Button> m_RewardIconButton;
    Ref<Node> m_RewardIconEffect;
    Ref<Text> m_RewardCountText;
    Ref<Text> m_Title;
    Ref<Text> m_Content;
    Ref<Image> m_ProgressFill;
    Ref<Text> m_ProgressText;
    Ref<Button> m_ClaimButton;
    Ref<Button> m_Goto;
    Ref<Text> m_GotoText;
    Ref<Node> m_Finished;

private:
    void OnCreate() override;
    void OnClaim();
    void Claim();
    void OnGoto();

    std::shared_ptr<Quest> quest;
    bool going = false;
};

/// The text of the time left until the daily counters renew.
std::string RenewalTimeText(double secondsToMidnight);

} // namespace Quorvane

/*
 * Declares the task list and its rows: the list owns the choice and order of quests, and each row
 * draws the quest it was last given and handles its buttons.
 */
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "rewards/records/quest.h"

namespace Quorvane {

class Button;
class Image;
class ScrollView;
class Text;
struct NotifyArgs;

/// The list of garden tasks in the fish-food window.
class UI_VillaQuestListCtrl final : public Component {
public:
    // Draws the list the first time only; use UpdateList to redraw.
    void Init();
    void UpdateList();
    void RefreshTaskList() { UpdateList(); }

    // Copied for each new row, so it must carry a UIFishTaskItem.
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

    // Null until the first UpdateItem; the click handlers test for that.
    std::shared_ptr<Quest> quest;
    // Set by the first accepted go, so that the journey starts once.
    bool going = false;
};

} // namespace Quorvane

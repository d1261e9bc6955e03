/*
 * Fills the garden task list with one row for each quest of the Normal subclass and runs the claim
 * and go buttons of a row. The list redraws itself on Init and whenever QUEST_FINISHED arrives
 * while it is enabled, handing each quest to a row through UpdateItem. A claim must pass
 * QuestManager::Finish before anything is paid. The go button starts a routine that swaps the
 * garden for the hall, and that routine belongs to UIManager because the task window is closed on
 * the way.
 */
#include "garden/pond/windows/fish_task_list.h"

#include <string>
#include <utility>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/pond/task_jump.h"
#include "garden/villa_lib_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/format.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"
#include "rewards/progress_bar.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr double kWipeSeconds = 1;
constexpr int kClaimAction = 0;
constexpr Color kGoLabel{1, 1, 1, 1};
// Tints the go label of a task that has nowhere to jump to.
constexpr Color kNoWayLabel{0.6f, 0.6f, 0.6f, 1};

/// The way from the garden back to the hall, and on to where the task is done. It outlives the window.
Routine GoToTask(int condition) {
    UIManager& windows = UIManager::Instance();
    windows.OpenWndBy(Wnd::TransitionPanel);
    // Gives the transition panel time to cover the screen, so the garden is not seen being taken
    // down behind it.
    co_await Seconds(kWipeSeconds);
    SendNotification(VILLA_EXIT_VILLA);
    windows.CloseWndBy(Wnd::VillaLib);
    windows.OpenWndBy(Wnd::Exhibition);
    windows.HideWnd(Wnd::TransitionPanel);
    // Comes after the hall window has been opened, because the jump leads on from there.
    VillaFishTaskProxy::Instance().JumpMission(condition);
    windows.CloseWndBy(Wnd::VillaFishTask);
}

} // namespace

REGISTER_COMPONENT(UI_VillaQuestListCtrl);
REGISTER_COMPONENT(UIFishTaskItem);

void UI_VillaQuestListCtrl::Init() {
    // Later calls do nothing; after the first drawing, changes reach the rows through UpdateList.
    if (initialized)
        return;
    initialized = true;
    UpdateList();
}

// Rows are matched to quests by position, so the children of the content node must be task rows
// and nothing else.
void UI_VillaQuestListCtrl::UpdateList() {
    const Ref<Node> content(m_ScrollView->content->GetNode());
    int shown = 0;
    for (const std::shared_ptr<Quest>& task : QuestManager::Instance().VillaQuestList()) {
        // Skipped quests do not use up a position: for Normal, other, Normal the two normal quests
        // land in rows 0 and 1.
        if (task->subclass() != Quest::Subclass::Normal)
            continue;
        // A row left from an earlier call is reused, and a new one is made only where there is no
        // child yet.
        Ref<Node> row = content->Child(shown);
        if (!row) {
            row = Instantiate(*m_Prefab, content);
            row->SetName(ToText(shown));
            row->SetActive(true);
        }
        row->GetComponent<UIFishTaskItem>()->UpdateItem(task);
        ++shown;
    }
}

void UI_VillaQuestListCtrl::OnCreate() {
    m_ScrollView = GetNode().GetComponent<ScrollView>();
}

void UI_VillaQuestListCtrl::OnEnable() {
    // Tied to being enabled, so a hidden list does no redrawing; OnDisable must undo it with the
    // same id.
    ExNotify::Instance().RegisterNotify(QUEST_FINISHED, &UI_VillaQuestListCtrl::OnNotify, this);
}

void UI_VillaQuestListCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(QUEST_FINISHED, this);
}

void UI_VillaQuestListCtrl::OnNotify(const NotifyArgs& /*args*/) {
    UpdateList();
}

// The quest is kept because the button handlers read it when they are pressed. A later call may
// give the same row a different quest.
void UIFishTaskItem::UpdateItem(std::shared_ptr<Quest> shown) {
    quest = std::move(shown);
    if (const Quest::Reward* reward = quest->reward0()) {
        if (m_RewardCountText)
            m_RewardCountText->SetText(ToText(reward->count));
        // An item id without a table row leaves the icon as it was.
        if (const PItem* item = FindRow<PItem>(reward->id); item && m_RewardIconImage)
            BundleManager::Instance().SetAssetBundleSprite(m_RewardIconImage, Const::SPRITE_ATLAS_EXHIBITION,
                                                           item->icon);
    }
    if (m_Title)
        m_Title->SetText(LocaleManager::GetTableTranslateString(quest->pQuest, "title"));
    if (m_Content)
        m_Content->SetText(LocaleManager::GetTableTranslateString(quest->pQuest, "content"));

    // At most one of the three status widgets is shown: claim for Complete, go for None, the
    // finished mark for Finished.
    const Quest::Status status = quest->status();
    const bool canJump = VillaFishTaskProxy::Instance().IsCanJump(int(quest->validation().condition));
    UIHelper::SetActive(status == Quest::Status::Complete, m_ClaimButton);
    UIHelper::SetActive(status == Quest::Status::None, m_Goto);
    UIHelper::SetActive(status == Quest::Status::Finished, m_Finished);
    // A task without a destination still shows its go button, but greyed and not pressable.
    if (m_Goto)
        m_Goto->interactable = canJump;
    if (m_GotoText)
        m_GotoText->color = canJump ? kGoLabel : kNoWayLabel;
    if (m_ProgressFill && m_ProgressText)
        ShowProgress(GetNode(), quest->amount(), quest->validation().parameter);
}

void UIFishTaskItem::OnCreate() {
    const Node& row = GetNode();
    m_Reward = row.Find("Reward");
    m_RewardIconImage = row.Find<Image>("Reward/Icon/Image");
    m_RewardIconButton = row.Find<Button>("Reward/Icon");
    m_RewardIconEffect = row.Find("Reward/Icon/Effect");
    m_RewardCountText = row.Find<Text>("Reward/Count/Text");
    m_Title = row.Find<Text>("Title");
    m_Content = row.Find<Text>("Content");
    m_ProgressFill = row.Find<Image>("Progress/Fill");
    m_ProgressText = row.Find<Text>("Progress/Text");
    m_ClaimButton = row.Find<Button>("Status/ClaimButton");
    m_Goto = row.Find<Button>("Status/Goto");
    m_GotoText = row.Find<Text>("Status/Goto/Text");
    m_Finished = row.Find("Status/Finished");
    // The reward icon claims too. It can be pressed whatever the status, so Claim relies on Finish
    // to refuse a quest that cannot be claimed.
    for (const Ref<Button>& claim : {m_ClaimButton, m_RewardIconButton}) {
        if (claim)
            claim->clicked.Add(this, &UIFishTaskItem::OnClaim);
    }
    if (m_Goto)
        m_Goto->clicked.Add(this, &UIFishTaskItem::OnGoto);
}

void UIFishTaskItem::OnClaim() {
    if (!quest)
        return;
    // With a capacity of 100, a store of 99 claims at once, while 100 asks the player first.
    if (Hall().Villa.FishFood < FishPondCtrl::Instance().FishFoodCapacity()) {
        Claim();
        return;
    }
    // The row may be destroyed while the dialog is open, so the reference is tested again when the
    // answer comes.
    const Ref<UIFishTaskItem> self(this);
    UIHelper::ShowConfirm(LocaleManager::GetString("string_tips_0007"), [self] {
        if (self)
            self->Claim();
    });
}

void UIFishTaskItem::Claim() {
    // Held here: the list redraws, and may hand this row another task, while the quest is finished.
    const std::shared_ptr<Quest> claimed = quest;
    // Finishing comes before paying, so a refused claim pays nothing.
    if (!QuestManager::Instance().Finish(claimed))
        return;
    // As the player was warned: a full store forfeits the reward.
    if (Hall().Villa.FishFood >= FishPondCtrl::Instance().FishFoodCapacity())
        return;
    // A quest without a reward still ends as finished; there is just nothing to pay or show.
    const Quest::Reward* reward = claimed->reward0();
    if (!reward)
        return;
    VillaLibProxy::Instance().ChangeCurrency(reward->id, reward->count);
    ShowRewardDialog(reward->id, reward->count);
    EventTracking::OnGardenActionEvent("0", kClaimAction, "0", claimed->pQuest->content);
}

void UIFishTaskItem::OnGoto() {
    if (!quest || !VillaFishTaskProxy::Instance().IsCanJump(int(quest->validation().condition)))
        return;
    // A second tap before the wipe has covered the garden would leave it twice.
    if (std::exchange(going, true))
        return;
    // The condition is passed by value and UIManager runs the routine, so it needs nothing from
    // this row once the window closes.
    UIManager::Instance().StartRoutine(GoToTask(int(quest->validation().condition)));
}

} // namespace Quorvane

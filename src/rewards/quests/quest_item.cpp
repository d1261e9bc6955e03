/*
 * Fills one row of the quest list and handles its claim. UpdateItem stores the quest and sets its
 * texts, then shows the status in one of two ways: nested quests animate the reward icon, others
 * switch between status widgets. A claim goes through QuestManager first, and the reward is
 * credited and shown only if that succeeds.
 */
#include "rewards/quests/quest_item.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"
#include "rewards/progress_bar.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr Vec3 kGlowTurn{0, 0, -359};
constexpr float kGlowTurnSeconds = 8;
constexpr Vec3 kPulseFrom{0.9f, 0.9f, 1};
constexpr float kPulseSeconds = 0.5f;
constexpr Vec3 kWaitingScale{0.8f, 0.8f, 0};

/// Any other item is shown to the player but credited nowhere.
void Credit(const Quest::Reward& reward) {
    if (reward.id == Const::REWARD_ITEM_DIAMOND) {
        Hall().AddDiamond(reward.count);
        SendNotification(DIAMOND_CHANGED);
    } else if (reward.id == Const::REWARD_ITEM_GOLD) {
        Hall().AddCoin(reward.count);
        MarkSaveChanged();
        SendNotification(GOLD_CHANGED);
    }
}

} // namespace

REGISTER_COMPONENT(UI_QuestItemCtrl);

void UI_QuestItemCtrl::OnCreate() {
    for (const char* path : {"Status/ClaimButton", "Reward/Icon"}) {
        // A row may lack either button; each one that is found claims in the same way.
        if (const Ref<Button> button = GetNode().Find<Button>(path))
            UIHelper::AddButtonClick(button, this, &UI_QuestItemCtrl::OnClaimButtonCLicked);
    }
}

void UI_QuestItemCtrl::UpdateItem(std::shared_ptr<Quest> shown) {
    // Stored first, because the calls below read the member and the parameter has been moved from.
    quest = std::move(shown);
    UpdateBasic();
    if (quest->subclass() == Quest::Subclass::Nested)
        UpdateHeaderStatus();
    else
        UpdateStatus();
    ShowProgress(GetNode(), quest->amount(), quest->validation().parameter);
}

void UI_QuestItemCtrl::UpdateBasic() {
    const Node& node = GetNode();
    if (const Quest::Reward* reward = quest->reward0()) {
        // Only the icon needs the item's row; an unknown item still gets its count shown.
        if (const PItem* item = FindRow<PItem>(reward->id)) {
            BundleManager::Instance().SetAssetBundleSprite(node.Find<Image>("Reward/Icon/Image"),
                                                           Const::SPRITE_ATLAS_EXHIBITION, item->icon);
        }
        node.Find<Text>("Reward/Count/Text")->SetText(ToText(reward->count));
    }
    node.Find<Text>("Title")->SetText(LocaleManager::GetTableTranslateString(quest->pQuest, "title"));
    node.Find<Text>("Content")->SetText(LocaleManager::GetTableTranslateString(quest->pQuest, "content"));
}

// Three tests of one status, so at most one of these widgets is visible.
void UI_QuestItemCtrl::UpdateStatus() {
    Show("Status/ClaimButton", quest->status() == Quest::Status::Complete);
    Show("Status/Uncomplete", quest->status() == Quest::Status::None);
    Show("Status/Finished", quest->status() == Quest::Status::Finished);
}

void UI_QuestItemCtrl::UpdateHeaderStatus() {
    const Ref<Node> icon = GetNode().Find("Reward/Icon");
    const Ref<Node> glow = icon->Find("Effect");
    // The glow and the pulse loop forever, and a row can be given another quest. Unless they are
    // stopped here, old tweens would go on under the new status.
    Tween::KillAllOf(icon);
    Tween::KillAllOf(glow);
    Show("Status/Finished", quest->status() == Quest::Status::Finished);
    Show("Reward", quest->status() != Quest::Status::Finished);
    glow->SetActive(quest->status() == Quest::Status::Complete);

    if (quest->status() == Quest::Status::Complete) {
        // A stopped tween leaves its node wherever it was, so the rotation here and the scale
        // below start from fixed values.
        glow->SetLocalRotation(kNoRotation);
        Tween::RotateBy(glow, kGlowTurn, kGlowTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
        icon->SetLocalScale(kPulseFrom);
        // Swells from 0.9 to full size in half a second and back again, until the next update
        // stops it.
        Tween::Scale(icon, 1, kPulseSeconds).SetLoops(Tween::kForever, LoopStyle::BackAndForth);
    } else if (quest->status() == Quest::Status::None) {
        // A waiting icon rests at 0.8, smaller than the pulse ever gets. A finished quest needs no
        // scale, as its whole reward is hidden.
        icon->SetLocalScale(kWaitingScale);
    }
}

void UI_QuestItemCtrl::Show(std::string_view path, bool shown) {
    // Paths that this row does not have are skipped, so both status methods can name widgets
    // without checking.
    if (const Ref<Node> widget = GetNode().Find(path))
        widget->SetActive(shown);
}

void UI_QuestItemCtrl::OnClaimButtonCLicked() {
    // Finishing re-sorts the list, after which this row shows another quest.
    const std::shared_ptr<Quest> claimed = quest;
    // Finish comes before the credit, so a refused claim pays nothing. A quest without a reward is
    // still finished, but stops here with no dialog.
    if (!QuestManager::Instance().Finish(claimed) || !claimed->reward0())
        return;
    const Quest::Reward& reward = *claimed->reward0();
    Credit(reward);
    ShowRewardDialog(reward.id, reward.count);
}

} // namespace Quorvane

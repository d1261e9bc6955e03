/*
 * Shows one reward and credits it in the same step when WEIGHT_REWARD_INIT arrives. Ids up to 9999
 * are looked up as prizes and larger ones as item packs. The button only leaves the window: Guanbi
 * closes it directly, or lets coins fly first when the prize was gold from the turntable. For that
 * choice it relies on pWeightRew, which ShowPrize sets and ShowItemPack does not touch.
 */
#include "rewards/prizes/prize_window.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/prizes/prize.h"

namespace Quorvane {
namespace {

/// A longer number is the id of an item pack.
constexpr int kLastPrizeId = 9999;

constexpr float kIconSize = 250;
constexpr int kOpeningClip = 0;
constexpr int kOpenedClip = 1;
constexpr float kFlightSeconds = 0.8f;
constexpr float kScaleOnArrival = 0.3f;

} // namespace

REGISTER_COMPONENT(UI_BigturnRewardLogic);

void UI_BigturnReward::Init() {
    FindWidget(m_BiaoTi, "m_BiaoTi");
    FindWidget(m_BiaoTiText, "m_BiaoTi/m_BiaoTiText");
    FindWidget(m_wupin, "m_wupin");
    FindWidget(m_tu, "m_wupin/m_tu");
    FindWidget(m_text, "m_wupin/m_text");
    FindWidget(m_wupin2, "m_wupin2");
    FindWidget(m_jiangpin, "m_wupin2/m_jiangpin");
    FindWidget(m_text2, "m_wupin2/m_jiangpin/diban/m_text2");
    FindWidget(m_tu2, "m_wupin2/m_jiangpin/m_tu2");
    FindWidget(m_FudaiAnim, "m_wupin2/m_FudaiAnim");
    FindWidget(m_AdvBtn, "m_AdvBtn");
}

void UI_BigturnRewardLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_BigturnRewardLogic::Guanbi);
}

void UI_BigturnRewardLogic::HandleNotification(const NotifyArgs& args) {
    // An argument that is missing or not an int becomes 0 and goes to the prize lookup. An id
    // without a prize row shows and grants nothing.
    const int itemID = args.Args.As<int>().value_or(0);
    if (itemID > kLastPrizeId)
        ShowItemPack(GetRow<PItem>(itemID));
    else if (const PWeightRew* prize = FindRow<PWeightRew>(itemID))
        ShowPrize(*prize);
}

// The two groups exclude each other. m_jiangpin lies inside m_wupin2 and has its own active flag,
// so both must be switched on for a bag prize to be seen.
void UI_BigturnRewardLogic::ShowLook(bool fromBag) {
    UIHelper::SetActive(true, m_BiaoTi, m_AdvBtn);
    m_wupin->SetActive(!fromBag);
    UIHelper::SetActive(fromBag, m_wupin2, m_jiangpin);
}

void UI_BigturnRewardLogic::ShowPrize(const PWeightRew& prize) {
    // Kept for Guanbi, which chooses the way out by the prize's pool and kind.
    pWeightRew = &prize;
    const bool fromBag = prize.type == PWeightRew::kBlessingBag;
    // Drawn once for both the text and the grant; a second draw could credit another number than
    // the one shown.
    const int amount = DrawAmount(prize);
    m_BiaoTiText->SetText(LocaleManager::GetString("prefab_text_208"));
    ShowLook(fromBag);
    TuPian(fromBag ? m_tu2 : m_tu, prize, kIconSize);
    (fromBag ? m_text2 : m_text)
        ->SetText(Format("{0}  +{1}", LocaleManager::GetTableTranslateString(prize, "name"), amount));
    if (fromBag)
        StartRoutine(PlayFuDaiAnim());
    // Does not wait for the bag's animation, so closing the window early cannot cost the player
    // the prize.
    Jiangli(prize, amount);
}

void UI_BigturnRewardLogic::ShowItemPack(const PItem& pack) {
    ShowLook(false);
    const std::vector<std::string> contents = Split(pack.items, ':');
    // The text must be one pair of item id and count: "7:50" shows the icon of item 7 and credits
    // 50. Any other shape ends here, before the credit and the claimed mark.
    if (contents.size() != 2)
        return;
    BundleManager::Instance().SetAssetBundleSprite(m_tu, Const::SPRITE_ATLAS_EXHIBITION,
                                                   GetRow<PItem>(ParseInt(contents[0])).icon);
    Util::ScaleIcon(m_tu, kIconSize, kIconSize);

    // Diamonds, whatever item the pack names.
    Hall().AddDiamond(ParseInt(contents[1]));
    SendNotification(DIAMOND_CHANGED);
    // UI_SetUpRewardsLogic reads this 1 as claimed.
    Player().SetUpRewards = 1;
    MarkSaveChanged();
    m_text->SetText(LocaleManager::GetTableTranslateString(pack, "desc"));
    m_BiaoTiText->SetText(m_text->GetText());
}

Routine UI_BigturnRewardLogic::PlayFuDaiAnim() {
    const Ref<Skeleton> bag = m_FudaiAnim->Find<Skeleton>("Fudai");
    bag->SetActive(true);
    bag->Play(0, kOpeningClip, Skeleton::Once);
    PostSound("Play_FuDaiOpen");
    // Waits for the clip's own length, so the opened loop begins when the opening ends.
    co_await Seconds(bag->Duration(kOpeningClip));
    bag->Play(1, kOpenedClip, Skeleton::Looping);
}

void UI_BigturnRewardLogic::Guanbi() {
    // pWeightRew is null if the window has shown only an item pack, so it is tested before it is
    // read.
    if (pWeightRew && pWeightRew->type == PWeightRew::kTurntable && pWeightRew->item_type == PWeightRew::kGold)
        GoldAnim();
    else
        CloseSelf();
}

void UI_BigturnRewardLogic::GoldAnim() {
    const Ref<Node> counter = Node::FindByTag(Const::TAG_HEADER_GOLD);
    // Without a gold counter on screen the coins have no goal. The gold was credited earlier, so
    // closing at once loses nothing.
    if (!counter) {
        CloseSelf();
        return;
    }
    // Keeps a second press from starting another flight before the window closes.
    m_AdvBtn->interactable = false;
    const Ref<Node> coins =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, "FountainGold1");
    Util::SetParent(coins, GetNode());
    coins->SetPosition(m_tu->GetNode().Position());
    for (const Ref<Animator>& coin : coins->FindAllInChildren<Animator>())
        coin->Play("Gold", Random::Value());

    // All three tweens last 0.8 seconds, so the coins are gone from sight just as they reach the
    // counter. Only the move closes the window.
    Tween::Fade(coins, 0, kFlightSeconds);
    Tween::Scale(coins, kScaleOnArrival, kFlightSeconds);
    Tween::Move(coins, counter->Position(), kFlightSeconds).SetEase(Ease::Linear).OnComplete([this] { CloseSelf(); });
}

} // namespace Quorvane

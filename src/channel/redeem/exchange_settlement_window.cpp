/*
 * Shows the gifts of a redeemed code and credits them. Opening the window starts a timed unrolling
 * of the reel, with fireworks and a sound, while the gifts arrive separately in a notification.
 * Their text is parsed once, and the same list feeds both the cells and the crediting. The button
 * does nothing but close the window, so the credit doesn't wait for a press.
 */
#include "channel/redeem/exchange_settlement_window.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/records/common_rows.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall/fireworks.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float m_CongTime = 0.5f;
constexpr float m_ReelTime = 0.3f;
constexpr float m_HaloTime = 10;
constexpr float m_ContentDelay = 0.1f;
constexpr float m_ContentTime = 0.2f;
constexpr Vec2 kReelSize{996, 405};

} // namespace

REGISTER_COMPONENT(UI_ExchangeSettlementLogic);

void UI_ExchangeSettlement::Init() {
    FindWidget(m_Halo, "m_Halo");
    FindWidget(m_Cong, "m_Cong");
    FindWidget(m_Reel, "m_Reel");
    FindWidget(m_Title, "m_Reel/m_Title");
    FindWidget(m_ScrollView, "m_Reel/m_ScrollView");
    FindWidget(m_BtnDetermine, "m_BtnDetermine");
    FindWidget(m_PrefabImg, "m_PrefabImg");
}

void UI_ExchangeSettlementLogic::Ready() {
    UIHelper::AddButtonClick(m_BtnDetermine, this, &UI_ExchangeSettlementLogic::CloseSelf);
    PlayOpening();
    StartRoutine(LaunchFireworks());
    PostSound("Play_JuanZhou");
}

// Each text received adds its cells and its credit once more, so one spent code must send exactly
// one notification.
void UI_ExchangeSettlementLogic::HandleNotification(const NotifyArgs& args) {
    // The five-bull hall sends a row under the same id.
    const std::optional<std::string> gifts = args.Args.As<std::string>();
    if (!gifts)
        return;
    const std::vector<RewardInfo> rewards = ParseRewards(ParseGifts(*gifts));
    UpdateRewardViews(rewards);
    AddRewardToPlayer(rewards);
}

void UI_ExchangeSettlementLogic::PlayOpening() {
    m_Cong->SetLocalScale(0);
    m_Halo->SetLocalRotation(kNoRotation);
    m_Halo->SetActive(false);
    m_Reel->SetActive(false);
    // Height is full from the start and width is zero, so the reel opens sideways.
    m_Reel->Layout()->SetSizeDelta({0, kReelSize.y});
    m_Title->SetLocalScale(0);

    const auto showHaloAndReel = [this] {
        m_Halo->SetActive(true);
        // Linear easing keeps the speed even where one ten-second turn runs into the next.
        Tween::RotateBy(m_Halo, {0, 0, 360}, m_HaloTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
        m_Reel->SetActive(true);
    };
    // The first scaling takes 0.5 s, then the reel widens for 0.3 s. The title waits 0.1 s and
    // grows for 0.2 s beside it, so both finish together at about 0.8 s.
    Tween::Sequence(GetNode())
        .Append(Tween::Scale(m_Cong, 1, m_CongTime).SetEase(Ease::InSine))
        .AppendCall(showHaloAndReel)
        .Append(Tween::Resize(m_Reel, kReelSize, m_ReelTime).SetEase(Ease::OutBack))
        .Join(Tween::Scale(m_Title, 1, m_ContentTime).SetDelay(m_ContentDelay));
}

// Relies on the child order of m_PrefabImg: the icon is child 0 and the text child 1. Items are
// never null here, because ParseRewards drops ids without a row.
void UI_ExchangeSettlementLogic::UpdateRewardViews(const std::vector<RewardInfo>& rewards) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& [item, count] = rewards[i];
        const Ref<Node> cell = Instantiate(*m_PrefabImg, m_ScrollView->content->GetNode());
        const Ref<Image> icon = cell->Child(0)->GetComponent<Image>();
        const bool isCurrency = item->id == Const::REWARD_ITEM_GOLD || item->id == Const::REWARD_ITEM_DIAMOND;
        const char* atlas = isCurrency ? Const::SPRITE_ATLAS_EXHIBITION : Const::SPRITE_ATLAS_BUILDING;
        BundleManager::Instance().SetAssetBundleSprite(icon, atlas, item->icon);
        icon->SetActive(true);
        cell->Child(1)->GetComponent<Text>()->SetText(ToText(count) +
                                                      LocaleManager::GetTableTranslateString(item, "name"));
        cell->SetName(ToText(i));
        // Activated last, once its icon has been requested and its text is set.
        cell->SetActive(true);
    }
}

} // namespace Quorvane

/*
 * Offers one step on an upgrade track, paid for in a currency or by a video. A notification brings
 * the picture, price, track name and currency, and the name is kept in leveluptype until a tap
 * uses it. Both ways end in OnClickButtonType, which takes the step and closes the window; the adv
 * flag tells them apart.
 */
#include "hall_windows/upgrades/free_upgrade_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall_windows/price_look.h"
#include "hall_windows/upgrades/upgrade_tracks.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr Color kShortColor = Color::Hex(0xFF1500);

// These two need no window, as a video's reward may come after it has gone.

void OnCloseBtnClick() {
    UIManager::Instance().CloseWndBy(Wnd::Freeupgrade);
    SendNotification(FREE_LEVEL_CLOSE);
}

// An unknown name, SweepRobot or a track that StandingOn refuses takes no step and leaves the
// window open, while ReportUpgradesToVip runs either way.
void OnClickButtonType(std::string_view trackName, bool adv) {
    const auto track = EnumFromName<LevelUpType>(trackName);
    if (track && *track != LevelUpType::SweepRobot && StandingOn(*track)) {
        TakeUpgradeStep(*track, adv);
        OnCloseBtnClick();
    }
    ReportUpgradesToVip();
}

} // namespace

REGISTER_COMPONENT(UI_FreeupgradeLogic);

void UI_Freeupgrade::Init() {
    FindWidget(m_CloseBtn, "Image (1)/Image (2)/m_CloseBtn");
    FindWidget(m_LevelBtn, "Image (1)/Image (2)/m_LevelBtn");
    FindWidget(m_SpendIcon, "Image (1)/Image (2)/m_LevelBtn/m_SpendIcon");
    FindWidget(m_gold, "Image (1)/Image (2)/m_LevelBtn/m_gold");
    FindWidget(m_FreeBtn, "Image (1)/Image (2)/m_FreeBtn");
    FindWidget(m_Img, "Image (1)/Image (2)/m_Img");
}

void UI_FreeupgradeLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, OnCloseBtnClick);
    UIHelper::AddButtonClick(m_FreeBtn, this, &UI_FreeupgradeLogic::OnAdvBtnClick);
    UIHelper::AddButtonClick(m_LevelBtn, this, &UI_FreeupgradeLogic::OnLevelUpBtnClick);
    EventTracking::OnAdButtonEvent(AdPlacement::FreeLevel);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_UpgradeTourist2, {m_FreeBtn, this});
}

void UI_FreeupgradeLogic::HandleNotification(const NotifyArgs& args) {
    const auto picture = args.Args[0].As<std::string>();
    const auto price = args.Args[1].As<std::string>();
    const auto track = args.Args[2].As<std::string>();
    const auto currency = args.Args[3].As<int>();
    // All four must have the expected type; otherwise the former offer stays as it was.
    if (!picture || !price || !track || !currency)
        return;

    BundleManager::Instance().SetAssetBundleSprite(m_Img, Const::SPRITE_ATLAS_EXHIBITION, *picture);
    m_gold->SetText(*price);
    leveluptype = *track;
    // The price comes as text, shown as it is and parsed just for this comparison: "500" is met by
    // a count of 500 or more.
    const bool satisfy = ExhibitionProxy::Instance().GetCurrencyCount(*currency) >= ParseInt(*price);
    m_gold->color = satisfy ? kCreamPriceColor : kShortColor;
    m_LevelBtn->interactable = satisfy;
    ExhibitionProxy::Instance().CurrencyIcon(*currency, *m_SpendIcon);
}

void UI_FreeupgradeLogic::OnAdvBtnClick() {
    // The callback holds its own copy of the name, as leveluptype goes with the window.
    PlayAdAndReport(AdPlacement::FreeLevel, GrantOn::Reward,
                    [track = leveluptype] { OnClickButtonType(track, /*adv=*/true); });
}

void UI_FreeupgradeLogic::OnLevelUpBtnClick() {
    OnClickButtonType(leveluptype, /*adv=*/false);
}

// Takes the same step as the reward of the video, without playing one.
void UI_FreeupgradeLogic::AdvLevelUp() {
    OnClickButtonType(leveluptype, /*adv=*/true);
}

} // namespace Quorvane

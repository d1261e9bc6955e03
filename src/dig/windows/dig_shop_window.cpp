/*
 * Runs the shop window where the player raises the shop's level and sets off to dig. `Ready` and
 * each notification listened for lead to `UpdateUI`, which reads one `ShopProgress` and hands it
 * to the parts that draw the button and the preview. Clicks do not redraw anything themselves:
 * they change the game through `DigShopProxy`, and the window follows by way of its notifications.
 * Only the countdown is polled, once a frame in `Update`.
 */
#include "dig/windows/dig_shop_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "dig/shop/dig_shop_proxy.h"
#include "dig/shop/shop_progress.h"
#include "dig/windows/add_times_window.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Color kCostColor{1, 0.9843137f, 1, 1};
// Missing experience wins over missing gold: this colour is chosen first, and the one for short
// gold only when the experience is there.
constexpr Color kLockedCostColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kShortCostColor{1, 0.33f, 0.28f, 1};

/// Centres the level when no next one stands beside it.
constexpr float kLoneLevelShift = 120;
constexpr int kSecondsInMinute = 60;

// Shifts ASCII letters only, so 'd' (100) becomes 'D' (68). The bytes of multi-byte UTF-8
// characters lie outside that range and pass through unchanged, which keeps translated text whole.
std::string InCapitals(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    }
    return text;
}

// Having exactly the price is enough: 500 gold pays for a cost of 500.
bool CanPay(const ShopProgress& progress) {
    return Hall().Gold >= progress.current.consume_gold;
}

} // namespace

REGISTER_COMPONENT(UI_DigShopLogic);

// Each path has to match the window's node tree, so a node renamed or moved there needs the same
// change here.
void UI_DigShop::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_LevelSlider, "Root/Head/Level/Slider/m_LevelSlider");
    FindWidget(m_LevelText, "Root/Head/Level/Slider/m_LevelText");
    FindWidget(m_Level, "Root/Head/Level/Level/m_Level");
    FindWidget(m_LevelUpBtn, "Root/Head/m_LevelUpBtn");
    FindWidget(m_AdImage, "Root/Head/m_LevelUpBtn/m_AdImage");
    FindWidget(m_AdText, "Root/Head/m_LevelUpBtn/m_AdText");
    FindWidget(m_LevelUpText, "Root/Head/m_LevelUpBtn/m_LevelUpText");
    FindWidget(m_LevelFullText, "Root/Head/m_LevelUpBtn/m_LevelFullText");
    FindWidget(m_CostText, "Root/Head/m_LevelUpBtn/Image/m_CostText");
    FindWidget(m_OldLevel, "Root/Upgrade/m_OldLevel");
    FindWidget(m_Arrow, "Root/Upgrade/m_Arrow");
    FindWidget(m_NewLevel, "Root/Upgrade/m_NewLevel");
    FindWidget(m_EarnGold, "Root/Detail/Line1/Image/m_EarnGold");
    FindWidget(m_EarnGoldDelta, "Root/Detail/Line1/Image/m_EarnGold/m_EarnGoldDelta");
    FindWidget(m_UnlockContent, "Root/Detail/m_UnlockContent");
    FindWidget(m_StyleName, "Root/Detail/m_UnlockContent/Image/m_StyleName");
    FindWidget(m_StyleIcon, "Root/Detail/m_UnlockContent/Image/m_StyleIcon");
    FindWidget(m_UnlockAll, "Root/Detail/m_UnlockAll");
    FindWidget(m_DigCDTime, "Root/Time/m_DigCDTime");
    FindWidget(m_EnterDigBtn, "Root/m_EnterDigBtn");
    FindWidget(m_AddTimeBtn, "Root/m_AddTimeBtn");
}

void UI_DigShopLogic::SetInterestNotify() {
    // The digs that come back while the game is in the background are announced by nothing else.
    mNotificationList = {DIG_SHOP_ADD_TIMES, DIG_SHOP_LEVEL_UP, DIG_SHOP_EXP_CHANGED, APPLICATION_RESUME};
}

// Draws once by hand at the end, because no notification need arrive when the window opens.
void UI_DigShopLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_DigShopLogic::CloseSelf);
    UIHelper::AddButtonClick(m_LevelUpBtn, this, &UI_DigShopLogic::OnLevelUpClick);
    UIHelper::AddButtonClick(m_EnterDigBtn, this, &UI_DigShopLogic::OnEnterDigClick);
    UIHelper::AddButtonClick(m_AddTimeBtn, this, &UI_DigShopLogic::OnAddTimeClick);
    UpdateUI();
}

void UI_DigShopLogic::UpdateUI() {
    // While the shop is locked the widgets keep what they showed, and no guide step is checked.
    if (!Hall().DigShop.IsUnlocked())
        return;
    const ShopProgress progress = ShopProgress::Now();
    m_Level->SetText(std::to_string(progress.current.level));
    // A share above 1 or below 0 would run past the ends of the bar.
    m_LevelSlider->fillAmount = Clamp01(progress.Share());
    m_LevelText->SetText(progress.Caption());
    ShowUpgradeButton(progress);
    ShowUpgradePreview(progress);
    ShowDigTimes();

    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_SHOP_CLICK_DIG, {m_EnterDigBtn});
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_SHOP_CLICK_LV, {m_LevelUpBtn});
}

// Sorts the button into four looks: highest level, too little experience, video in place of gold,
// and payable. With enough experience, 200 gold and a cost of 300, the cost turns to the short
// colour and the video widgets replace the upgrade caption.
void UI_DigShopLogic::ShowUpgradeButton(const ShopProgress& progress) {
    // The top level is not a configured number; it is the one without a next row.
    const bool isHighest = !progress.next;
    const bool lacksExp = !isHighest && !progress.CanUpgrade();
    const bool needsVideo = progress.CanUpgrade() && !CanPay(progress);

    // Only the look changes here. A click still arrives, and `OnLevelUpClick` turns it away.
    m_LevelUpBtn->GetComponent<Image>()->overrideSprite = lacksExp ? m_LevelUpBtn->disabledSprite : nullptr;
    m_CostText->SetText(isHighest ? "------" : std::to_string(progress.current.consume_gold));
    m_CostText->color = lacksExp ? kLockedCostColor : needsVideo ? kShortCostColor : kCostColor;
    UIHelper::SetActive(needsVideo, m_AdImage, m_AdText);
    m_LevelUpText->SetActive(!isHighest && !needsVideo);
    m_LevelFullText->SetActive(isHighest);
    // Sent at every refresh that shows the video offer, not once per window.
    if (needsVideo)
        EventTracking::OnAdButtonEvent(AdPlacement::DigShopFillBuyPrice);
}

void UI_DigShopLogic::ShowUpgradePreview(const ShopProgress& progress) {
    const PDigShop& current = progress.current;
    const PDigShop* next = progress.next;
    m_OldLevel->GetNode().Layout()->SetAnchoredPosition({next ? 0 : kLoneLevelShift, 0});
    m_OldLevel->SetText(LocaleManager::GetString("cs_format_3", current.level));
    m_EarnGold->SetText(std::to_string(current.output_gold));
    // The gain is a text from the current level's row, not the difference between the two rows'
    // output.
    m_EarnGoldDelta->SetText(next ? current.level_up_add : "");
    UIHelper::SetActive(next != nullptr, m_Arrow, m_NewLevel, m_UnlockContent);
    m_UnlockAll->SetActive(!next);
    // Everything below reads `next`, which is null at the highest level.
    if (!next)
        return;

    m_NewLevel->SetText(std::to_string(next->level));
    // The style on offer is listed in the row of the level being left, not in that of the next.
    const PCarveStyle& style = GetRow<PCarveStyle>(current.unlock_carve_style);
    BundleManager::Instance().SetAssetBundleSprite(m_StyleIcon, Const::SPRITE_ATLAS_CARVESTYLE, style.icon);
    m_StyleName->SetText(LocaleManager::GetTableTranslateString(style, "name"));
}

void UI_DigShopLogic::ShowDigTimes() {
    // A negative count is shown as 0 and brings up the button for more digs, in line with the `<=
    // 0` tests in the click handlers.
    const int stock = std::max(Hall().DigShop.DigTimes, 0);
    const int full = ConfigInt(Const::KEY_DIG_SHOP_MAX_ENTER_TIMES);
    m_EnterDigBtn->GetNode().Find<Text>("Text")->SetText(
        InCapitals(LocaleManager::GetString("cs_format_4", stock, full)));
    m_AddTimeBtn->SetActive(stock == 0);
    if (stock == 0)
        EventTracking::OnAdButtonEvent(AdPlacement::DigEnterTimes);
}

void UI_DigShopLogic::Update() {
    const DigShopProxy& proxy = DigShopProxy::Instance();
    // An end time of zero or less means that nothing is being counted down.
    const bool isCounting = proxy.recoverCDEndTime > 0;
    m_DigCDTime->GetNode().Parent()->SetActive(isCounting);
    if (!isCounting)
        return;
    // Fractions are dropped before the split: 125.9 seconds become 125, shown as 2 and 5.
    const auto seconds = static_cast<int>(proxy.RecoverRemainTime());
    m_DigCDTime->SetText(
        LocaleManager::GetString("cs_format_5", seconds / kSecondsInMinute, seconds % kSecondsInMinute));
}

// Reads the progress afresh, since gold or experience may have changed after the last redraw. Both
// ways end in the same `Upgrade` call, and the one for the video captures nothing, so it does not
// depend on this window still being open.
void UI_DigShopLogic::OnLevelUpClick() {
    const ShopProgress progress = ShopProgress::Now();
    if (!progress.CanUpgrade())
        return;
    if (CanPay(progress))
        DigShopProxy::Instance().Upgrade();
    else
        PlayAdAndReport(AdPlacement::DigShopFillBuyPrice, GrantOn::Reward, [] { DigShopProxy::Instance().Upgrade(); });
}

void UI_DigShopLogic::OnEnterDigClick() {
    if (Hall().DigShop.DigTimes <= 0)
        return;
    // The dig is used up before the change of area is requested, not when the board appears.
    DigShopProxy::Instance().AddTimes(-1);
    // The callback closes this very window, so it captures nothing and never touches `this`.
    ChangeAreaBehindPanel([] {
        SendNotification(DIG_CHIP_INIT);
        UIManager::Instance().CloseWndBy(Wnd::DigShop);
        UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    });
}

void UI_DigShopLogic::OnAddTimeClick() {
    if (Hall().DigShop.DigTimes <= 0)
        OfferDigsForVideo();
}

} // namespace Quorvane

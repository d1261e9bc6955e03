/*
 * Shows one upgrade track as a row and turns a tap on its button into a step. UpdateUI runs on
 * creation and again for each registered notification, asking StandingOn afresh each time, so the
 * row keeps no level of its own. What it does keep is the lock and the free state, which the next
 * tap reads. A tap is dropped while a room is missing, opens the free-upgrade window when the step
 * is free, and otherwise goes to TakeUpgradeStep.
 */
#include "hall_windows/upgrades/upgrade_row.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "hall_windows/price_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr Color kCaptionColor = Color::Hex(0x7C3F19);
constexpr Color kShortColor = Color::Hex(0xFF5B5A);
constexpr Color kUnusableColor{0.5f, 0.5f, 0.5f};
constexpr Vec2 kMissingRoomPlace{0, 41};

// Changes only ASCII a to z: 'g' is 103 - 97 + 65 = 71, which is 'G'. The bytes of a multi-byte
// UTF-8 character lie outside that range and pass through unchanged.
std::string InCapitals(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return text;
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitLevelUpItemCtrl);

void UI_ExhibitLevelUpItemCtrl::OnCreate() {
    const Node& row = GetNode();
    m_Background = GetComponent<Image>();
    ItemImage = row.Find<Image>("ItemImage");
    m_Content0 = row.Find("Content0");
    m_Content1 = row.Find("Content1");
    LevelUpBtn = row.Find<Button>("Content0/LevelUpBtn");
    CostGold = row.Find<Text>("Content0/LevelUpBtn/CostGold");
    LevelText = row.Find<Text>("Content0/Level/Text");
    DescLevel = row.Find<Text>("Content0/DescText");
    LevelUpBtnText = row.Find<Text>("Content0/LevelUpBtn/Text");
    LevelUpGoldImage = row.Find<Image>("Content0/LevelUpBtn/Image");
    m_MaxLimit = row.Find<Text>("Content1/MaxLimit");
    m_MaxAmount = row.Find<Text>("Content1/MaxAmount");
    // Has to be read before UpdateUI, which may move the text to kMissingRoomPlace; later
    // refreshes put the price back here.
    pricePlace_ = CostGold->Layout().AnchoredPosition();

    UIHelper::AddButtonClick(LevelUpBtn, this, &UI_ExhibitLevelUpItemCtrl::OnLevelUpBtnClick);
    ExNotify::Instance().RegisterNotify({GOLD_CHANGED, FREE_LEVEL_CLOSE, DIAMOND_CHANGED, VILLA_ESSENCE_CHANGED},
                                        &UI_ExhibitLevelUpItemCtrl::HandleNotification, this);
    UpdateUI();
}

void UI_ExhibitLevelUpItemCtrl::OnDestroy() {
    // The registration was given `this`, so it must not outlive the row.
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitLevelUpItemCtrl::UpdateUI() {
    const std::optional<TrackStanding> standing = StandingOn(levelUpType);
    // A type that names no track, such as Default, leaves the row as it was laid out.
    if (!standing)
        return;
    const UpgradeRow* next = standing->next;
    itemClickLocked = standing->missingRoom.has_value();
    m_Content0->SetActive(next != nullptr);
    m_Content1->SetActive(next == nullptr);
    BundleManager::Instance().SetAssetBundleSprite(m_Background, Const::SPRITE_ATLAS_EXHIBITION,
                                                   next ? "升级底板" : "升级底板_已满级");
    if (!next) {
        m_MaxAmount->SetText(standing->value);
        // On the other tracks m_MaxLimit keeps the text it already has.
        if (levelUpType == LevelUpType::SweepRobot)
            m_MaxLimit->SetText(standing->level);
        return;
    }

    LevelText->SetText(standing->level);
    DescLevel->SetText(standing->value + standing->gain);
    LevelUpGoldImage->SetActive(!itemClickLocked);
    CostGold->Layout().SetAnchoredPosition(itemClickLocked ? kMissingRoomPlace : pricePlace_);
    // The price label now carries the room's number, so the icon stays hidden and no price is
    // worked out.
    if (itemClickLocked)
        return ShowMissingRoom(*standing->missingRoom);
    ExhibitionProxy::Instance().CurrencyIcon(next->consume_type, *LevelUpGoldImage);
    UpItemData(next->free_level, next->consume_type, next->consume_count);
}

void UI_ExhibitLevelUpItemCtrl::ShowMissingRoom(int roomId) {
    CostGold->SetText(LocaleManager::GetString("prefab_text_96") + ToText(roomId));
    CostGold->color = kWhite;
    ShowButton("prefab_text_7", /*usable=*/false);
}

// Only a `free` of exactly 1 makes the step free; count and type are then kept for OpenFreeW to
// pass on. Otherwise a balance equal to the price is enough: 500 held against a count of 500 is
// affordable, 499 is not.
void UI_ExhibitLevelUpItemCtrl::UpItemData(int free, int type, int count) {
    if (free == 1) {
        mFreeType = FreeType::Free;
        FreeCurrencyCount = ToText(count);
        FreeCurrencyType = type;
        CostGold->SetText("---");
        ShowButton("cs_format_10", /*usable=*/true);
        return;
    }
    mFreeType = FreeType::NoFree;
    const bool affordable = ExhibitionProxy::Instance().GetCurrencyCount(type) >= count;
    CostGold->SetText(ToText(count));
    CostGold->color = affordable ? kCreamPriceColor : kShortColor;
    ShowButton("prefab_text_47_btn", affordable);
}

/// The button takes taps however it looks.
void UI_ExhibitLevelUpItemCtrl::ShowButton(const char* captionKey, bool usable) {
    LevelUpBtnText->SetText(InCapitals(LocaleManager::GetString(captionKey)));
    LevelUpBtnText->color = usable ? kCaptionColor : kUnusableColor;
    // Clearing the override undoes the disabled look left by an earlier refresh.
    LevelUpBtn->GetComponent<Image>()->overrideSprite = usable ? nullptr : LevelUpBtn->disabledSprite;
}

void UI_ExhibitLevelUpItemCtrl::OnLevelUpBtnClick() {
    // ClickFreeButton acts as well as answers: true means that the window was opened and the tap
    // is used up. The lock is tested first, so a locked row never gets that far.
    if (itemClickLocked || ClickFreeButton())
        return;
    TakeUpgradeStep(levelUpType, /*adv=*/false);
    ReportUpgradesToVip();
}

bool UI_ExhibitLevelUpItemCtrl::ClickFreeButton() {
    if (mFreeType != FreeType::Free)
        return false;
    OpenFreeW();
    return true;
}

void UI_ExhibitLevelUpItemCtrl::OpenFreeW() {
    // The window listens for FREE_LEVEL, so it is opened before the message goes out. The track
    // travels as its enumerator's name, for instance "TicketFee".
    UIManager::Instance().OpenWndBy(Wnd::Freeupgrade);
    SendNotification(FREE_LEVEL,
                     ArgList{ItemImage->sprite->name, FreeCurrencyCount, EnumName(levelUpType), FreeCurrencyType});
}

} // namespace Quorvane

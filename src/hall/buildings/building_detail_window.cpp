/*
 * Shows one skin and offers the action that fits its state. A notification with a row selects the
 * skin, and UpdateUI then reads its record and sets every widget from it. Clicks go to
 * BuildingDetailProxy, whose state notification leads back to UpdateUI, so the handlers for buying
 * do not touch the widgets themselves. LateUpdate only keeps the delivery time current.
 */
#include "hall/buildings/building_detail_window.h"

#include "channel/event_tracking.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/buildings/skin_look.h"
#include "hall_windows/price_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_BuildingDetailLogic);

// The paths must match the node names in the window's layout.
void UI_BuildingDetail::Init() {
    FindWidget(m_Title, "Root/m_Title");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_Icon, "Root/m_Icon");
    FindWidget(m_Desc, "Root/m_Desc");
    FindWidget(m_Star, "Root/m_Star");
    FindWidget(m_BuyBtn, "Root/m_BuyBtn");
    FindWidget(m_UseBtn, "Root/m_UseBtn");
    FindWidget(m_InUse, "Root/m_InUse");
    FindWidget(m_DeliverTime, "Root/m_DeliverTime");
    FindWidget(m_DeliverTimeText, "Root/m_DeliverTime/m_DeliverTimeText");
    FindWidget(m_DeliverBtn, "Root/m_DeliverBtn");
    FindWidget(m_Locked, "Root/m_Locked");
}

// The buy button is missing here because its handler depends on the currency of the skin, which
// ShowPrice knows.
void UI_BuildingDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_BuildingDetailLogic::OnCloseBtnClick);
    UIHelper::AddButtonClick(m_DeliverBtn, this, &UI_BuildingDetailLogic::OnDeliverBtnClick);
    UIHelper::AddButtonClick(m_UseBtn, this, &UI_BuildingDetailLogic::OnUseBtnClick);
}

// With both cleared, IsIn is false for every state, and state changes are ignored until a new row
// arrives.
void UI_BuildingDetailLogic::OnClear() {
    pBuildingSkin = nullptr;
    buildingSkin = nullptr;
}

void UI_BuildingDetailLogic::HandleNotification(const NotifyArgs& args) {
    // A row pointer selects a skin; a bare id only refreshes the window, and only if it is the
    // skin on show.
    if (const auto* row = args.Args.As<const PBuildingSkin*>()) {
        pBuildingSkin = row;
        UpdateUI();
    } else if (pBuildingSkin && args.Args.As<int>() == pBuildingSkin->id) {
        UpdateUI();
    }
}

void UI_BuildingDetailLogic::UpdateUI() {
    // Looked up again on each refresh, because a locked skin gains its record only when it is
    // unlocked.
    buildingSkin = Hall().GetSkinByProtoId(pBuildingSkin->id);
    ShowSkin(*pBuildingSkin, m_Title, m_Icon);
    m_Desc->SetText(LocaleManager::GetString("prefab_text_5", pBuildingSkin->offline_income));
    m_Star->SetActive(pBuildingSkin->unlock_reward_star > 0);
    m_Star->Find<Text>("Text")->SetText(Format("+{0}", pBuildingSkin->unlock_reward_star));

    // Each state shows its own controls, and a skin without a record fails all these tests and
    // shows the locked part instead.
    m_BuyBtn->SetActive(IsIn(UBuildingSkin::kForSale));
    UIHelper::SetActive(IsIn(UBuildingSkin::kInDelivery), m_DeliverTime, m_DeliverBtn);
    m_UseBtn->SetActive(IsIn(UBuildingSkin::kOwned));
    m_InUse->SetActive(IsIn(UBuildingSkin::kInUse));
    m_Locked->SetActive(!buildingSkin);

    if (IsIn(UBuildingSkin::kForSale))
        ShowPrice();
    if (IsIn(UBuildingSkin::kInDelivery))
        EventTracking::OnAdButtonEvent(AdPlacement::QuickDelive);
    ShowRequirement("Star", "StarText", pBuildingSkin->unlock_require_star);
    ShowRequirement("Level", "LevelText", pBuildingSkin->unlock_require_level);

    BeginnerGuideProxy& guide = BeginnerGuideProxy::Instance();
    guide.CheckGuide(GuideStep::C_BUILDING_SKIN_CLICK_BUY, {m_BuyBtn, m_DeliverBtn, buildingSkin, m_UseBtn});
    guide.CheckGuide(GuideStep::C_BS_DELIVER_CLICK_USE, {m_UseBtn});
}

void UI_BuildingDetailLogic::ShowPrice() {
    const Ref<Text> price = m_BuyBtn->GetNode().Find<Text>("Price/PriceText");
    ShowSkinPrice(*pBuildingSkin, price, m_BuyBtn->GetNode().Find<Image>("Price/Image"));

    // A diamond price takes precedence. With 30 diamonds and 500 gold in the row, only the 30
    // diamonds are compared and charged.
    const bool inDiamonds = pBuildingSkin->spend_diamond != 0;
    const bool affordable =
        inDiamonds ? Hall().diamond >= pBuildingSkin->spend_diamond : Hall().Gold >= pBuildingSkin->cost_gold;
    ColorPrice(*price, affordable, kRed);
    // Bound even while the player is short: the sweepers bring gold in meanwhile, and the proxy checks the price.
    UIHelper::AddButtonClick(
        m_BuyBtn, this,
        inDiamonds ? &UI_BuildingDetailLogic::OnBuyDiamondBtnClick : &UI_BuildingDetailLogic::OnBuyBtnClick);
}

void UI_BuildingDetailLogic::ShowRequirement(std::string_view part, std::string_view text, int required) {
    const Ref<Node> requirement = m_Locked->Find(part);
    // A requirement of 0 is hidden, as it is no route to the skin.
    requirement->SetActive(required > 0);
    requirement->Find<Text>(text)->SetText(ToText(required));
}

void UI_BuildingDetailLogic::LateUpdate() {
    // Hides the time once ShowDeliveryTime returns false; the other controls wait for the state
    // notification.
    if (IsIn(UBuildingSkin::kInDelivery) && !ShowDeliveryTime(*buildingSkin, m_DeliverTimeText))
        m_DeliverTime->SetActive(false);
}

void UI_BuildingDetailLogic::OnBuyBtnClick() {
    // Tested again at the click, since the skin may have changed state since the button was bound,
    // and the proxy checks only the balance.
    if (IsIn(UBuildingSkin::kForSale))
        BuildingDetailProxy::Instance().Buy(*buildingSkin);
}

void UI_BuildingDetailLogic::OnBuyDiamondBtnClick() {
    if (IsIn(UBuildingSkin::kForSale))
        BuildingDetailProxy::Instance().DiamondBuy(*buildingSkin);
}

void UI_BuildingDetailLogic::OnDeliverBtnClick() {
    if (IsIn(UBuildingSkin::kInDelivery))
        DeliverByVideo(buildingSkin);
}

void UI_BuildingDetailLogic::OnUseBtnClick() {
    // The copy keeps the record alive after OnClear has reset the member, so FocusBuilding can
    // still read it.
    const std::shared_ptr<UBuildingSkin> skin = buildingSkin; // A listener may close the window.
    if (!skin)
        return;
    BuildingDetailProxy::Instance().Use(*skin);
    UIManager::Instance().CloseWndBy(Wnd::ExhibitLevelUp);
    BuildingDetailProxy::Instance().FocusBuilding(*skin);
    UIManager::Instance().CloseWndBy(Wnd::BuildingDetail);
}

} // namespace Quorvane

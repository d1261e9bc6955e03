/*
 * Gives the polishing windows their shared widgets, gold bookkeeping and way out. Init finds the
 * widgets by path, and Ready needs them in order to hide the controls, show the gold and connect
 * the buttons to handlers that derived windows override. OfferSale and OfferFinish only change
 * what is on offer; money moves in UpdateOwnerGold.
 */
#include "workshop/polishing/polishing_view.h"

#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/core/math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

void UI_Polishing::Init() {
    FindWidget(m_WanChengBtn, "m_WanChengBtn");
    FindWidget(m_JinDuImgA, "m_JinDuImgA");
    FindWidget(m_JinDuImgB, "m_JinDuImgA/m_JinDuImgB");
    FindWidget(m_JinDuText, "m_JinDuImgA/m_JinDuText");
    FindWidget(m_percentage, "m_JinDuImgA/m_percentage");
    FindWidget(m_BaiFenBi, "m_JinDuImgA/m_BaiFenBi");
    FindWidget(m_GoldNumText, "GoldBGImg/m_GoldNumText");
    FindWidget(m_ButA, "m_ButA");
    FindWidget(m_PaoGuangBtn, "m_ButA/m_PaoGuangBtn");
    FindWidget(m_ShouChuBtn, "m_ButA/m_ShouChuBtn");
    FindWidget(m_HarGoldNumText, "m_ButA/m_ShouChuBtn/Image/m_HarGoldNumText");
    FindWidget(m_ShouAnim, "m_ShouAnim");
    FindWidget(m_AnimWnd, "m_AnimWnd");
}

void UI_Polishing::Ready() {
    // m_percentage is switched off by itself as well as through its parent, so showing m_JinDuImgA
    // later does not reveal it.
    UIHelper::SetActive(false, m_percentage, m_JinDuImgA, m_WanChengBtn, m_PaoGuangBtn, m_ShouChuBtn);
    m_GoldNumText->SetText(ToText(Hall().Gold));
    UIHelper::AddButtonClick(m_WanChengBtn, this, &UI_Polishing::OnWanChengBtnClick);
    UIHelper::AddButtonClick(m_PaoGuangBtn, this, &UI_Polishing::OnPaoGuangBtnClick);
    UIHelper::AddButtonClick(m_ShouChuBtn, this, &UI_Polishing::OnShouChuBtnClick);
}

// The price is truncated to whole coins, and the counter is rewritten after AddCoin so that it
// shows the new sum.
void UI_Polishing::UpdateOwnerGold(float price) {
    Hall().AddCoin(TruncatedInt(price));
    MarkSaveChanged();
    m_GoldNumText->SetText(ToText(Hall().Gold));
    PostSound("Play_QiePingJinBi");
}

void UI_Polishing::OfferSale(float price) {
    m_ShouChuBtn->SetActive(true);
    m_HarGoldNumText->SetText(ToText(price));
}

void UI_Polishing::OfferFinish() {
    m_WanChengBtn->SetActive(true);
    // Takes the polish and sale buttons away too, as both are children of m_ButA.
    m_ButA->SetActive(false);
    PostSound("Play_PaoGuangWanCheng");
}

void UI_Polishing::ReturnToHall() {
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);
    CloseSelf();
}

} // namespace Quorvane

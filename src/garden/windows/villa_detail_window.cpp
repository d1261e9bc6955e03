/*
 * Offers a tree that is not yet owned and buys it. The opening notification brings the tree's row,
 * and Fill finds its first level, whose row supplies the icon, currency, price and growing time
 * that the later steps rest on. Currency changes repaint the price until the guide's notification
 * makes the tree free. OnBuy turns the level row into a save record, pays, marks the save and
 * tells the other windows before it closes this one.
 */
#include "garden/windows/villa_detail_window.h"

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "garden/trees/tree_rows.h"
#include "garden/villa_lib_proxy.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "hall_windows/price_look.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaDetailLogic);
REGISTER_COMPONENT(VillaDetailProxy);

void UI_VillaDetail::Init() {
    FindWidget(m_Btn, "Root/m_Btn");
    FindWidget(m_goldText, "Root/m_Btn/goldBg/m_goldText");
    FindWidget(m_currencyIcon, "Root/m_Btn/goldBg/m_currencyIcon");
    FindWidget(m_buy, "Root/m_Btn/m_buy");
    FindWidget(m_Star, "Root/m_Btn/m_Star");
    FindWidget(m_StarText, "Root/m_Btn/m_Star/m_StarText");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_name, "Root/Title/m_name");
    FindWidget(m_Icon, "Root/Image/m_Icon");
    FindWidget(m_desc, "Root/desc/m_desc");
    FindWidget(m_fruiticon, "Root/m_fruiticon");
}

void UI_VillaDetailLogic::SetInterestNotify() {
    mNotificationList = {VILLA_OPEN_DETAIL, GOLD_CHANGED, DIAMOND_CHANGED, VILLA_ESSENCE_CHANGED,
                         VILLA_BUYTREE_BEGINNER};
}

void UI_VillaDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_Btn, this, &UI_VillaDetailLogic::OnBuy);
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_VillaDetailLogic::CloseSelf);
}

void UI_VillaDetailLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case VILLA_OPEN_DETAIL:
        if (const PVillaFairyTree* row = args.Args.As<const PVillaFairyTree*>())
            Fill(*row);
        break;
    case VILLA_BUYTREE_BEGINNER:
        BuyForBeginner();
        break;
    default:
        // What is left here are the currency changes. Once the guide has made the tree free,
        // repainting with the real price would overwrite the "0" and could disable the button.
        if (!beginner)
            UpdatePrice(false);
        break;
    }
}

void UI_VillaDetailLogic::Fill(const PVillaFairyTree& row) {
    pVillaFairyTree = &row;
    pVillaFairyTreeLevel = LevelRowOf(row.id, 1);
    // With the level row null, UpdatePrice and OnBuy both return at once, so a tree without a
    // first level cannot be bought.
    if (!pVillaFairyTreeLevel) {
        Log::Warning("tree {} has no first level", row.id);
        return;
    }
    treeId = pVillaFairyTreeLevel->id;
    BundleManager::Instance().SetAssetBundleSprite(m_Icon, Const::SPRITE_ATLAS_TREE_CHIP, pVillaFairyTreeLevel->icon);
    m_name->SetText(LocaleManager::GetTableTranslateString(row, "name"));
    m_desc->SetText(LocaleManager::GetTableTranslateString(row, "desc"));
    // Must be set before UpdatePrice, which reads it for the button. Having exactly the required
    // number of stars is enough: with a condition of 20, 20 stars show m_buy and 19 show m_Star.
    cond = Hall().GetStars() >= row.condition;
    m_buy->GetNode().SetActive(cond);
    m_Star->SetActive(!cond);
    VillaLibProxy::Instance().CurrencyIcon(pVillaFairyTreeLevel->currency_type, m_currencyIcon);
    UpdatePrice(false);
    m_StarText->SetText(std::to_string(row.condition) + LocaleManager::GetString("prefab_text_224"));
}

// A price of 100 with 80 held is shown in the short colour and disables the button; with 100 held
// it can be pressed. When free is true the text is "0" and the balance is not looked at.
void UI_VillaDetailLogic::UpdatePrice(bool free) {
    if (!pVillaFairyTreeLevel)
        return;
    const int price = pVillaFairyTreeLevel->upgrade_price;
    m_goldText->SetText(free ? "0" : std::to_string(price));
    const bool affordable =
        free || VillaLibProxy::Instance().CurrencyCount(pVillaFairyTreeLevel->currency_type) >= price;
    ColorPrice(*m_goldText, affordable, kShortColor);
    // The star condition holds for the free tree as well, since free affects just the affordable
    // half.
    m_Btn->interactable = affordable && cond;
}

void UI_VillaDetailLogic::BuyForBeginner() {
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_BuyTree, {m_Btn});
    // Set before the repaint and kept afterwards: OnBuy reads it to charge 0.
    beginner = true;
    UpdatePrice(true);
}

void UI_VillaDetailLogic::OnBuy() {
    // A second tap in the same frame, or one on a window left open after the purchase, buys nothing twice.
    if (!pVillaFairyTreeLevel || TreeOf(pVillaFairyTreeLevel->fairy_tree))
        return;
    auto tree = std::make_shared<UVillaTree>();
    // Id is the id of the level row and ProtoId the kind of tree. The growing window finds the
    // tree's level by Id and matches notifications by ProtoId, so the two must not be swapped.
    tree->Id = treeId;
    tree->ProtoId = pVillaFairyTreeLevel->fairy_tree;
    tree->Level = pVillaFairyTreeLevel->level;
    tree->Status = UVillaTree::kIdle;
    // grow_time is in minutes: 30 adds 1800 seconds. It is widened before multiplying, because
    // 40,000,000 minutes would already overflow 32 bits as seconds.
    tree->GrowthEndTime = Util::NowUnixTime() + int64_t{pVillaFairyTreeLevel->grow_time} * kSecondsInMinute;
    // The pointer is moved away here, so the lines below use treeId and the level row instead of
    // tree.
    Hall().Villa.VillaTreeList.push_back(std::move(tree));
    VillaLibProxy& garden = VillaLibProxy::Instance();
    garden.ChangeCurrency(pVillaFairyTreeLevel->currency_type, beginner ? 0 : -pVillaFairyTreeLevel->upgrade_price);
    garden.NewVillaBird(treeId);
    // Whatever the currency, and the guide's free tree too, the new tree must outlast a restart.
    MarkSaveChanged();
    // Carries the kind's row, whose id listeners can compare with the tree they show.
    SendNotification(VILLA_TREE_CHANGED, pVillaFairyTree);
    EventTracking::OnGardenLevelUpEvent("0", TreeLevelName(*pVillaFairyTree, pVillaFairyTreeLevel->level), "0");
    CloseSelf();
}

} // namespace Quorvane

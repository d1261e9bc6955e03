/*
 * Shows one owned tree with its growth, its next bird and the bird now on it. ShowTree loads the
 * save record and the level rows into the fields, and the other methods draw from them, so it has
 * to run first. Paying in OnGrowing changes the record and sends a notification that this window
 * hears too, which redraws it in its growing state. Between notifications, Update keeps the growth
 * bar and the bird's countdown moving.
 */
#include "garden/windows/villa_growing_detail_window.h"

#include <algorithm>

#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "garden/birds/bird_calling.h"
#include "garden/trees/tree_rows.h"
#include "garden/villa_lib_proxy.h"
#include "garden/windows/bird_page.h"
#include "garden/windows/speed_item.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "hall_windows/pins/hall_pin.h"
#include "hall_windows/price_look.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

constexpr double kUpEffectSeconds = 1;

// Used before a list is filled again; without it the new copies would join the old ones.
void ClearList(const Ref<ScrollView>& list) {
    list->content->GetNode().DestroyChildren();
}

} // namespace

REGISTER_COMPONENT(UI_VillaGrowingDetailLogic);
REGISTER_COMPONENT(VillaGrowingDetailProxy);

void UI_VillaGrowingDetail::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_Detail, "Root/m_Detail");
    FindWidget(m_TreeName, "Root/m_Detail/Title/m_TreeName");
    FindWidget(m_Tree, "Root/m_Detail/m_Tree");
    FindWidget(m_TreeIcon, "Root/m_Detail/m_Tree/Image/m_TreeIcon");
    FindWidget(m_NextTreeIcon, "Root/m_Detail/m_Tree/Image/m_NextTreeIcon");
    FindWidget(m_UpEff, "Root/m_Detail/m_Tree/m_UpEff");
    FindWidget(m_desc, "Root/m_Detail/m_desc");
    FindWidget(m_BridNextText, "Root/m_Detail/m_desc/m_BridNextText");
    FindWidget(m_BirdName, "Root/m_Detail/m_desc/m_BirdName");
    FindWidget(m_BridDateBut, "Root/m_Detail/m_desc/m_BridDateBut");
    FindWidget(m_GrowingProgress, "Root/m_Detail/m_GrowingProgress");
    FindWidget(m_ProgressFill, "Root/m_Detail/m_GrowingProgress/m_ProgressFill");
    FindWidget(m_ProgressText, "Root/m_Detail/m_GrowingProgress/m_ProgressText");
    FindWidget(m_GrowingButton, "Root/m_Detail/m_GrowingButton");
    FindWidget(m_GrowingIcon, "Root/m_Detail/m_GrowingButton/m_GrowingGold/m_GrowingIcon");
    FindWidget(m_GrowingCount, "Root/m_Detail/m_GrowingButton/m_GrowingGold/m_GrowingIcon/m_GrowingCount");
    FindWidget(m_ScrollView, "Root/m_Detail/m_ScrollView");
    FindWidget(m_SpeedItem, "Root/m_Detail/m_SpeedItem");
    FindWidget(m_FullLevel, "Root/m_FullLevel");
    FindWidget(m_FullTreeName, "Root/m_FullLevel/Title/m_FullTreeName");
    FindWidget(m_FullTreeIcon, "Root/m_FullLevel/Image/m_FullTreeIcon");
    FindWidget(m_Time, "m_AuspiciousBird/Image/m_Time");
    FindWidget(m_BirdAdvButton, "m_AuspiciousBird/m_BirdAdvButton");
    FindWidget(m_HaveBird, "m_AuspiciousBird/m_HaveBird");
    FindWidget(m_AuspiciousBirdIcon, "m_AuspiciousBird/m_HaveBird/m_AuspiciousBirdIcon");
    FindWidget(m_HaveBirdName, "m_AuspiciousBird/m_HaveBird/m_HaveBirdName");
    FindWidget(m_birdScrollView, "m_AuspiciousBird/m_HaveBird/m_birdScrollView");
    FindWidget(m_date, "m_AuspiciousBird/m_HaveBird/m_date");
    FindWidget(m_NoHaveBird, "m_AuspiciousBird/m_NoHaveBird");
}

void UI_VillaGrowingDetailLogic::SetInterestNotify() {
    mNotificationList = {VILLA_OPEN_GROWING_DETAIL, GOLD_CHANGED,      DIAMOND_CHANGED, VILLA_ESSENCE_CHANGED,
                         VILLA_TREE_GROWING_BUTTON, VILLA_TREE_CHANGED};
}

void UI_VillaGrowingDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_VillaGrowingDetailLogic::CloseSelf);
    UIHelper::AddButtonClick(m_GrowingButton, this, &UI_VillaGrowingDetailLogic::OnGrowing);
    UIHelper::AddButtonClick(m_BirdAdvButton, this, &UI_VillaGrowingDetailLogic::OnBirdAdv);
    UIHelper::AddButtonClick(m_BridDateBut, this, &UI_VillaGrowingDetailLogic::OnBirdDetail);
}

void UI_VillaGrowingDetailLogic::HandleNotification(const NotifyArgs& args) {
    // Read before the switch for the cases that carry a tree; both test it for null, and the
    // default case does not use it.
    const PVillaFairyTree* row = args.Args.As<const PVillaFairyTree*>();
    switch (args.NotifyID) {
    case VILLA_OPEN_GROWING_DETAIL:
        if (row) {
            ShowTree(*row);
            ShowBird();
        }
        break;
    case VILLA_TREE_CHANGED:
    case VILLA_TREE_GROWING_BUTTON:
        // These notifications can concern another tree. While the tree of kind 2 is shown, one
        // that carries row 3 changes nothing here.
        if (row && uTree && row->id == uTree->ProtoId) {
            ShowTree(*row);
            m_BirdAdvButton->GetNode().SetActive(HasAbsentBird());
        }
        break;
    default:
        // The price is on display just while the tree is idle; a growing or full-grown tree has
        // nothing to repaint when a currency changes.
        if (uTree && uTree->Status == UVillaTree::kIdle)
            UpdateGrowingPrice();
        break;
    }
}

// Reloads the record and its level row, then picks one of three views: full-grown, growing, or
// idle with a price. It can be repeated at any time, since the speed items are rebuilt and the
// next level is searched for afresh.
void UI_VillaGrowingDetailLogic::ShowTree(const PVillaFairyTree& row) {
    exhibition = &Hall();
    pVillaFairyTree = &row;
    uTree = TreeOf(row.id);
    // uTree is null from here on, which makes Update, ShowBird and the button handlers for growth
    // and adverts do nothing.
    if (!uTree)
        return;
    // Looked up by Id, which names a level row, and not by ProtoId, which names the kind of tree.
    pVillaFairyTreeLevel = FindRow<PVillaFairyTreeLevel>(uTree->Id);
    if (!pVillaFairyTreeLevel)
        return;
    BundleManager& bundles = BundleManager::Instance();
    const bool full = uTree->Status == UVillaTree::kFullGrown;
    m_FullLevel->SetActive(full);
    m_Detail->SetActive(!full);
    if (full) {
        m_FullTreeName->SetText(LocaleManager::GetTableTranslateString(row, "name"));
        bundles.SetAssetBundleSprite(m_FullTreeIcon, Const::SPRITE_ATLAS_TREE_CHIP, pVillaFairyTreeLevel->icon);
        return;
    }
    m_TreeName->SetText(LocaleManager::GetTableTranslateString(row, "name"));
    ShowNextBird();
    // Cleared first so that the next level of a tree shown earlier cannot survive. If none is
    // found it stays null, and UpdateGrowingPrice and OnGrowing both stop at that.
    pNextVillaFairyTreeLevel = nullptr;
    for (const PVillaFairyTreeLevel& level : Rows<PVillaFairyTreeLevel>()) {
        // A tree at level 3 takes the row of the same kind with level 4.
        if (level.fairy_tree == row.id && level.level == uTree->Level + 1)
            pNextVillaFairyTreeLevel = &level;
    }
    if (!pNextVillaFairyTreeLevel)
        return;
    m_Tree->SetActive(true);
    bundles.SetAssetBundleSprite(m_TreeIcon, Const::SPRITE_ATLAS_TREE_CHIP, pVillaFairyTreeLevel->icon);
    bundles.SetAssetBundleSprite(m_NextTreeIcon, Const::SPRITE_ATLAS_TREE_CHIP, pNextVillaFairyTreeLevel->icon);
    const bool growing = uTree->Status == UVillaTree::kGrowing;
    m_GrowingProgress->GetNode().SetActive(growing);
    m_GrowingButton->GetNode().SetActive(!growing);
    if (growing) {
        UpdateProgress();
    } else {
        VillaLibProxy::Instance().CurrencyIcon(pNextVillaFairyTreeLevel->currency_type, m_GrowingIcon);
        UpdateGrowingPrice();
    }
    BuildSpeedItems();
}

// Finds the next level that brings a bird and tells how many levels away it is. A tree at level 2
// with birds at levels 4 and 6 takes level 4 and shows a distance of 2.
void UI_VillaGrowingDetailLogic::ShowNextBird() {
    const PVillaFairyTreeLevel* target = nullptr;
    for (const PVillaFairyTreeLevel& level : Rows<PVillaFairyTreeLevel>()) {
        // A ruiniao_Id of 0 means that the level brings no bird. The first match ends the search,
        // so it is the nearest bird only while the table lists a tree's levels in rising order.
        if (level.fairy_tree == uTree->ProtoId && level.ruiniao_Id != 0 && level.level > uTree->Level) {
            target = &level;
            break;
        }
    }
    m_desc->SetActive(target != nullptr);
    if (!target) {
        // No bird lies ahead, so pBird falls back to the bird of the current level, or to null if
        // that level has none.
        pBird =
            pVillaFairyTreeLevel->ruiniao_Id != 0 ? FindRow<PVillaRuiniao>(pVillaFairyTreeLevel->ruiniao_Id) : nullptr;
        return;
    }
    const int levels = target->level - uTree->Level;
    // A distance of one has a wording of its own without a number; longer distances are put into
    // the format string.
    m_BridNextText->SetText(levels == 1 ? LocaleManager::GetString("prefab_text_211")
                                        : LocaleManager::GetString("cs_format_27", levels));
    pBird = FindRow<PVillaRuiniao>(target->ruiniao_Id);
    // An id without a row in the bird table clears the name, so the name of an earlier bird does
    // not stay.
    m_BirdName->SetText(pBird ? LocaleManager::GetTableTranslateString(*pBird, "name") : "");
}

// Price, colour and button are set together, so that the button can be pressed exactly when the
// price is not shown as short.
void UI_VillaGrowingDetailLogic::UpdateGrowingPrice() {
    if (!pNextVillaFairyTreeLevel)
        return;
    const bool affordable = VillaLibProxy::Instance().CurrencyCount(pNextVillaFairyTreeLevel->currency_type) >=
                            pNextVillaFairyTreeLevel->upgrade_price;
    m_GrowingCount->SetText(std::to_string(pNextVillaFairyTreeLevel->upgrade_price));
    ColorPrice(*m_GrowingCount, affordable, kShortColor);
    m_GrowingButton->interactable = affordable;
}

void UI_VillaGrowingDetailLogic::OnGrowing() {
    // Fetched again from the save, so that the status tested below is that of the record held
    // there now, even if uTree was taken earlier.
    const std::shared_ptr<UVillaTree> tree = uTree ? TreeOf(uTree->ProtoId) : nullptr;
    // The button of a tree that has begun growing meanwhile, or is short of the price, pays nothing.
    if (!tree || tree->Status != UVillaTree::kIdle || !pNextVillaFairyTreeLevel)
        return;
    VillaLibProxy& garden = VillaLibProxy::Instance();
    const int price = pNextVillaFairyTreeLevel->upgrade_price;
    if (garden.CurrencyCount(pNextVillaFairyTreeLevel->currency_type) < price)
        return;
    // Started after all the checks have passed, so a refused tap shows no effect. The purchase
    // below does not wait for the effect to end.
    StartRoutine(HideUpEffect());
    tree->Status = UVillaTree::kGrowing;
    // The time comes from the current level, though the price comes from the next. Going from
    // level 2 to 3 with a grow_time of 90 on level 2 ends 5400 seconds from now. UpdateProgress
    // takes its total from the same row; if the two differed, the bar would not start empty.
    tree->GrowthEndTime = Util::NowUnixTime() + int64_t{pVillaFairyTreeLevel->grow_time} * kSecondsInMinute;
    // The step is priced by the level that it grows to, as the button shows.
    garden.ChangeCurrency(pNextVillaFairyTreeLevel->currency_type, -price);
    MarkSaveChanged();
    // This window listens for it as well: HandleNotification calls ShowTree, which swaps the
    // button for the progress bar.
    SendNotification(VILLA_TREE_GROWING_BUTTON, pVillaFairyTree);
}

Routine UI_VillaGrowingDetailLogic::HideUpEffect() {
    m_UpEff->SetActive(true);
    co_await Seconds(kUpEffectSeconds);
    m_UpEff->SetActive(false);
}

// Draws the remaining time and the share already grown. The seconds left are bounded before the
// cast, because converting a double that does not fit into int64_t is undefined behaviour.
void UI_VillaGrowingDetailLogic::UpdateProgress() {
    const double left = SecondsUntil(uTree->GrowthEndTime);
    m_ProgressText->SetText(VillaLibProxy::Instance().GetRemainTimeStr(left));
    const int64_t total = int64_t{pVillaFairyTreeLevel->grow_time} * kSecondsInMinute;
    // Whole seconds, in 64 bits: a clock set back leaves an end far off.
    const auto whole = static_cast<int64_t>(std::clamp(left, -1e12, 1e12));
    // With a total of 3600 and 900 seconds left, the bar is at 2700 / 3600 = 0.75. More time left
    // than the total gives a negative share, held at 0; an end already past is held at 1. A total
    // of 0 counts as finished, which also avoids dividing by zero.
    m_ProgressFill->fillAmount =
        total > 0 ? std::clamp(static_cast<float>(total - whole) / static_cast<float>(total), 0.0f, 1.0f) : 1;
}

void UI_VillaGrowingDetailLogic::BuildSpeedItems() {
    ClearList(m_ScrollView);
    const std::vector<SpeedOffer> offers = ParseSpeedDetail(pVillaFairyTreeLevel->speed_detail);
    // The index goes to the item along with its offer, so the order of the parsed speed_detail
    // identifies the offers and must be kept.
    for (int index = 0; index < static_cast<int>(offers.size()); ++index) {
        const Ref<Node> item = ShowCopy(*m_SpeedItem, &m_ScrollView->content->GetNode());
        item->GetComponent<UI_SpeedItem>()->Init(uTree, offers[index], index);
    }
}

// True if at least one bird of this tree is away. It decides whether the advert button is shown,
// as the advert calls such a bird.
bool UI_VillaGrowingDetailLogic::HasAbsentBird() const {
    if (!uTree)
        return false;
    const auto birds = BirdsOf(uTree->ProtoId);
    return std::ranges::any_of(birds, [](const auto& bird) { return bird->State == UVillaBird::kAbsent; });
}

// Draws the bird half from uTree, so it runs after ShowTree. A tree without a present bird
// switches to m_NoHaveBird but still gets its countdown.
void UI_VillaGrowingDetailLogic::ShowBird() {
    if (!uTree)
        return;
    uBird = PresentBirdOf(uTree->ProtoId);
    m_HaveBird->SetActive(uBird != nullptr);
    m_NoHaveBird->SetActive(uBird == nullptr);
    m_BirdAdvButton->GetNode().SetActive(HasAbsentBird());
    pVillaRuiniao = uBird ? FindRow<PVillaRuiniao>(uBird->Id) : nullptr;
    // Null both without a bird and when the bird's id has no table row; in the second case the
    // m_HaveBird half is shown with its earlier contents.
    if (pVillaRuiniao) {
        // The animator and the image sit on the same node: the state number picks the animation
        // and the sprite is set beside it.
        m_AuspiciousBirdIcon->SetInt("State", pVillaRuiniao->anim);
        BundleManager::Instance().SetAssetBundleSprite(m_AuspiciousBirdIcon->GetNode().GetComponent<Image>(),
                                                       Const::SPRITE_ATLAS_JADEBOOK, pVillaRuiniao->icon);
        m_HaveBirdName->SetText(LocaleManager::GetTableTranslateString(*pVillaRuiniao, "name"));
        ClearList(m_birdScrollView);
        ShowBonusLines(*pVillaRuiniao, *m_date, *m_birdScrollView);
    }
    UpdateBirdTime();
}

void UI_VillaGrowingDetailLogic::UpdateBirdTime() {
    const VillaLibProxy& garden = VillaLibProxy::Instance();
    m_Time->SetText(LocaleManager::GetString("cs_format_28", garden.GetRemainTimeStr(garden.BirdTime())));
}

void UI_VillaGrowingDetailLogic::Update() {
    if (!uTree)
        return;
    // The level row is tested separately, because ShowTree can find the tree and still fail to
    // find its level, and UpdateProgress reads both.
    if (uTree->Status == UVillaTree::kGrowing && pVillaFairyTreeLevel)
        UpdateProgress();
    UpdateBirdTime();
}

void UI_VillaGrowingDetailLogic::OnBirdAdv() {
    if (!uTree)
        return;
    // The kind is copied because the callback runs later, when uTree may already belong to another
    // tree.
    const int treeKind = uTree->ProtoId;
    const Ref<UI_VillaGrowingDetailLogic> window(this);
    PlayAdAndReport(
        AdPlacement::VillaBirdComging, GrantOn::Close,
        [treeKind, window] {
            // The bird is called whether or not the window still exists; only the redraw depends
            // on it.
            CallAnotherBird(treeKind);
            if (window)
                window->ShowBird();
        },
        CountsFor::QuestsOnly);
}

void UI_VillaGrowingDetailLogic::OnBirdDetail() {
    UIManager::Instance().OpenWndBy(Wnd::VillaBirdDetail);
    // pBird is the bird announced by ShowNextBird, not the one sitting on the tree. It may be
    // null, and the page then keeps its contents.
    SendNotification(VILLA_OPEN_BIRD_DETAIL, pBird);
}

} // namespace Quorvane

/*
 * Keeps one cell in step with the player's money and turns a tap into an entry. Init hands over
 * the record and draws; after that, changes of gold or diamonds draw again through
 * HandleNotification. TakesDiamonds splits the work: a gold booth opens with the hall's level and
 * can fall back on a video, while a diamond booth looks at the table's own level and has no video.
 * OnBtnClick checks the state anew and leaves the rest to a BoothEntry.
 */
#include "hall_windows/table_options/grade_cell.h"

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall_windows/price_look.h"
#include "hall_windows/table_options/booth_entry.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 236;
constexpr int kHallLevelToRevisitDiamondBooth = 3;
constexpr int kHallLevelThatHidesDiamondIncome = 4;

} // namespace

REGISTER_COMPONENT(ExhibitionTableOptionCtrl);

void ExhibitionTableOptionCtrl::OnCreate() {
    BoothCell::OnCreate();
    const Node& cell = GetNode();
    Selected = cell.Find("Selected");
    Display = cell.Find("Display");
    Mask = cell.Find("Mask");
    Lock = cell.Find("Lock");
    Desc = cell.Find("Desc");
    TicketIncome = cell.Find<Text>("Desc/TicketIncome");
    BuyText = cell.Find<Text>("Buy/Text");
    BuyAdvText = cell.Find<Text>("Buy/AdvText");
    CostGold = cell.Find<Text>("Buy/CostGold");
    Level = cell.Find<Text>("Lock/Image/Image/Level");
    Quality = cell.Find<Text>("Quality");

    // A cover without a button is accepted and just gets no click handler.
    if (const Ref<Button> cover = Mask->GetComponent<Button>())
        UIHelper::AddButtonClick(cover, [] { UIManager::Instance().OpenWndBy(Wnd::UnlockLevelComm); });
    ExNotify::Instance().RegisterNotify({GOLD_CHANGED, DIAMOND_CHANGED}, &ExhibitionTableOptionCtrl::HandleNotification,
                                        this);
    EventTracking::OnAdButtonEvent(AdPlacement::RuChangJiHui);
}

void ExhibitionTableOptionCtrl::OnDestroy() {
    // Undoes the registration of OnCreate, so that a later change of gold does not call a
    // destroyed cell.
    ExNotify::Instance().UnRegisterNotify(this);
}

// The record must not be null, since UpdateUI reads through it unchecked.
void ExhibitionTableOptionCtrl::Init(std::shared_ptr<UExhibitionTable> record, int booth) {
    table = std::move(record);
    boothId = booth;
    UpdateUI();
}

void ExhibitionTableOptionCtrl::HandleNotification(const NotifyArgs& /*args*/) {
    // Money may change before Init has supplied the record.
    if (table)
        UpdateUI();
}

bool ExhibitionTableOptionCtrl::TakesDiamonds() const {
    return Booth().level >= UExhibitionTable::kDiamondLevel;
}

bool ExhibitionTableOptionCtrl::IsOpen() const {
    return TakesDiamonds() ? table->Level >= UExhibitionTable::kMaxStars : HallLevelSuffices();
}

void ExhibitionTableOptionCtrl::UpdateUI() {
    TicketIncome->SetText(Booth().ticket_income_desc);
    if (TakesDiamonds())
        ShowDiamondBooth();
    else
        ShowGoldBooth();
    UIHelper::SetActive(IsOnDisplay(), Display, Selected);
    ShowIcon(TableRow(), BoothIcon(), kIconSize);
    AskGuide();
}

void ExhibitionTableOptionCtrl::ShowGoldBooth() {
    const PBooth& booth = Booth();
    Level->SetText(ToText(booth.unlock_require_exhibition_level));
    ShowOpen(IsOpen());

    const bool affordable = Hall().Gold >= booth.require_gold;
    CostGold->SetText(ToText(booth.require_gold));
    ColorPrice(*CostGold, affordable, kRed);
    BuyText->SetActive(affordable);
    BuyAdvText->SetActive(!affordable);
    // If a booth costs 100 and its threshold is 60, a player with 70 sees the video text on the
    // normal button, and one with 40 sees it on the sprite ending in _A. The button takes taps in
    // both cases, as OfferVideo answers the second with a tip.
    const bool withinReach = affordable || Hall().Gold >= AdThreshold(booth);
    BundleManager::Instance().SetAssetBundleSprite(Buy->GetComponent<Image>(), Const::SPRITE_ATLAS_EXHIBITION,
                                                   withinReach ? "购买按钮" : "购买按钮_A");
}

void ExhibitionTableOptionCtrl::ShowDiamondBooth() {
    const PBooth& booth = Booth();
    const bool atTopLevel = table->Level >= UExhibitionTable::kDiamondLevel;
    ShowOpen(atTopLevel ? Hall().Level >= kHallLevelToRevisitDiamondBooth : IsOpen());
    // Take an open booth whose piece is not on the table: the text shows at hall level 3 and is
    // hidden from level 4.
    Desc->SetActive(IsOnDisplay() || Hall().Level < kHallLevelThatHidesDiamondIncome || !IsOpen());
    Desc->Find<Text>("DiaNum")->SetText(ToText(booth.diamond_speed));

    const bool affordable = Hall().diamond >= booth.require_diamond;
    CostGold->SetText(ToText(booth.require_diamond));
    ColorPrice(*CostGold, affordable);
    // No video makes up for missing diamonds, so the button itself is switched off.
    Buy->interactable = affordable;
}

void ExhibitionTableOptionCtrl::ShowOpen(bool open) {
    Buy->SetActive(open);
    UIHelper::SetActive(!open, Lock, Mask);
}

void ExhibitionTableOptionCtrl::AskGuide() {
    BeginnerGuideProxy& guide = BeginnerGuideProxy::Instance();
    guide.CheckGuide(GuideStep::D_BoothOption, {&Booth(), Buy});
    // Goes by the node's name, so renaming that node would silence this guide step.
    if (GetNode().Name() == "m_Advanced" && Booth().level > 1)
        guide.CheckGuide(GuideStep::C_CLICK_TABLE2, {Buy, this});
}

BoothEntry ExhibitionTableOptionCtrl::Entry() const {
    return {.boothId = boothId, .reportedTable = &TableRow(), .grade = Quality->GetText()};
}

void ExhibitionTableOptionCtrl::OnBtnClick() {
    // Tests the record first, as IsOpen reads it for a diamond booth.
    if (!table || !IsOpen())
        return;
    if (!TakesDiamonds() && Hall().Gold < Booth().require_gold)
        Entry().OfferVideo(Buy->GetNode().Position());
    else
        Entry().PayAndEnter();
}

void ExhibitionTableOptionCtrl::BeginnerGuide() {
    // The choice is still reported, since Entry sets reportedTable.
    Entry().EnterBooth(0);
}

} // namespace Quorvane

/*
 * Draws the two cells that stand alone in the window and lets the player in from them. The first
 * charges gold, with a video as the way out, and the second enters at no cost through another
 * window. Both draw in Init and do not listen for changes of money, so a tap reads the hall again
 * before it acts. Neither sets a reportedTable, so their entries send no choice to the analytics.
 */
#include "hall_windows/table_options/special_cells.h"

#include "channel/event_tracking.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "hall_windows/price_look.h"
#include "hall_windows/table_options/booth_entry.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "stone/records/stone_rows.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 431;

std::string JadeDescription(const PExhibitionTable& row) {
    return LocaleManager::GetTableTranslateString(JadeOf(row), "desc");
}

} // namespace

REGISTER_COMPONENT(ExhibitionTableOptionSpecialCtrl);
REGISTER_COMPONENT(ExhibitionTableOptionCollectCtrl);

void ExhibitionTableOptionSpecialCtrl::OnCreate() {
    BoothCell::OnCreate();
    EventTracking::OnAdButtonEvent(AdPlacement::RuChangJiHui);
}

void ExhibitionTableOptionSpecialCtrl::Init(std::shared_ptr<UExhibitionTable> record, int booth) {
    table = std::move(record);
    boothId = booth;
    ShowProgress();
    ShowPrice();
    GetNode().Find<Text>("Desc/TicketIncome")->SetText(Booth().ticket_income_desc);
    GetNode().Find<Text>("Desc/Text")->SetText(JadeDescription(TableRow()));
    ShowIcon(TableRow(), TableRow().default_jade_icon, kIconSize);
}

void ExhibitionTableOptionSpecialCtrl::ShowProgress() {
    // The cast comes first to avoid integer division: 2 of 5 pieces give 0.4, not 0.
    const float progress = float(table->Jades.size()) / Split(TableRow().jades, ',').size();
    GetNode().Find<Slider>("ProgressSlider")->SetValue(progress);
    GetNode().Find<Text>("ProgressSlider/Progress")->SetText(Format("{0:P0}", progress));
}

// At a price of 100 and a threshold of 60, a player with 70 gold sees the video text, and one with
// 40 sees the plain text on the disabled sprite. The button is not switched off then: if the
// hall's level suffices, a tap leads to the tip in OfferVideo.
void ExhibitionTableOptionSpecialCtrl::ShowPrice() {
    const bool affordable = Hall().Gold >= Booth().require_gold;
    const bool offersVideo = !affordable && Hall().Gold >= AdThreshold(Booth());
    const Ref<Text> CostGold = GetNode().Find<Text>("Buy/CostGold");
    CostGold->SetText(ToText(Booth().require_gold));
    ColorPrice(*CostGold, affordable, kRed);
    GetNode().Find("Buy/AdvText")->SetActive(offersVideo);
    GetNode().Find("Buy/Text")->SetActive(!offersVideo);
    Buy->GetComponent<Image>()->overrideSprite = affordable || offersVideo ? nullptr : Buy->disabledSprite;
}

void ExhibitionTableOptionSpecialCtrl::OnBtnClick() {
    const BoothEntry entry{.boothId = boothId};
    if (!HallLevelSuffices())
        Log::Info("LeveRet");
    else if (Hall().Gold >= Booth().require_gold)
        entry.PayAndEnter();
    else
        entry.OfferVideo(Buy->GetNode().Position());
}

// Takes the row separately because the record may be null, and TableRow needs one.
void ExhibitionTableOptionCollectCtrl::Init(std::shared_ptr<UExhibitionTable> record, const PExhibitionTable& pTable,
                                            int booth) {
    table = std::move(record);
    boothId = booth;

    const Node& cell = GetNode();
    // Three states follow: no record shows LockedText and no button, a record at level 0 shows the
    // button, and a higher level shows the income instead.
    const bool filled = table && table->Level > 0;
    cell.Find("Desc")->SetActive(!filled);
    cell.Find("IncomeDesc")->SetActive(filled);
    cell.Find("LockedText")->SetActive(!table);
    Buy->SetActive(table && !filled);

    if (filled) {
        const bool isWealthGod = pTable.special == PExhibitionTable::kWealthGod;
        const Ref<Text> IncomeDescText = cell.Find<Text>("IncomeDesc/Text");
        IncomeDescText->SetText(isWealthGod ? LocaleManager::GetString("string_text_00017") : JadeDescription(pTable));
        cell.Find<Text>("IncomeDesc/TicketIncome")->SetText(Booth().ticket_income_desc);
    } else {
        cell.Find<Text>("Desc")->SetText(JadeDescription(pTable));
    }
    // BoothIcon copes with a null record and falls back on the booth's first icon.
    ShowIcon(pTable, BoothIcon(), kIconSize);
}

void ExhibitionTableOptionCollectCtrl::OnBtnClick() {
    if (HallLevelSuffices())
        BoothEntry{.boothId = boothId, .window = Wnd::ChargeBoothArea}.EnterBooth(0);
}

} // namespace Quorvane

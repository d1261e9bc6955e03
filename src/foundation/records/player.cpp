/*
 * Tracks the player's daily allowances by the day code of the last reset. dailyVariableInit
 * compares today with that code and refills or uses up the counters; DailyVariableCount then tells
 * whether some of one is left, and says no until the reset has run for today. The counters hold
 * what has been used, so zero means a full allowance.
 */
#include "foundation/records/player.h"

#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_data.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

void RefillAllowances(UPlayer& player) {
    player.BigturntableCount = 0;
    player.BlessingBagCoun = 0;
    player.NoPopUpToday = 0;
    player.TigerNoPopUpToday = 0;

    UVilla& garden = player.CurrentExhibition.Villa;
    garden.FeedFishTripleNum = 0;
    garden.VillaTaskAdResreshNum = 0;
    garden.VillaTaskAdAddFishFoodNum = 0;

    for (const auto& festival : player.CurrentExhibition.PSpecialGiftDate) {
        festival->dropCount = 0;
        festival->freeCount = 0;
    }
}

// Puts each of these fields where DailyVariableCount finds nothing left: the two counts at their
// caps, the two flags at 1.
void UseUpAllowances(UPlayer& player) {
    player.BigturntableCount = ConfigInt(Const::KEY_BIGTURNTABLE_COUNT);
    player.BlessingBagCoun = ConfigInt(Const::KEY_BLESSING_COUN);
    player.NoPopUpToday = 1;
    player.TigerNoPopUpToday = 1;
}

bool FestivalCanDrop(const UExhibition& hall, int giftId) {
    const auto record = hall.GetGiftDate(giftId);
    // An event that is missing from the save or from the table cannot drop anything.
    const auto* row = FindRow<PSpecialGift>(giftId);
    return record && row && record->dropCount < ParseInt(row->festival_currency_cap);
}

} // namespace

void UPlayer::SetName(std::string name) {
    Name = std::move(name);
    MarkSaveChanged();
}

void UPlayer::dailyVariableInit() {
    const int today = DayCode(DateTime::Now());
    if (today == LastLoginDay1)
        return;
    if (today > LastLoginDay1) {
        RefillAllowances(*this);
        LastLoginDay1 = today;
    } else {
        // LastLoginDay1 stays as it was: with 2024061 stored and the clock at 2024060, the
        // allowances remain used up when day 2024061 returns, and refill on 2024062.
        UseUpAllowances(*this);
    }
    MarkSaveChanged();
}

bool UPlayer::DailyVariableCount(std::string_view config) const {
    if (DayCode(DateTime::Now()) != LastLoginDay1)
        return false;

    const std::vector<std::string> parts = Split(config, '-');
    const std::string& name = parts.front();
    if (name == Const::KEY_BIGTURNTABLE_COUNT)
        return BigturntableCount < ConfigInt(name);
    if (name == Const::KEY_BLESSING_COUN)
        return BlessingBagCoun < ConfigInt(name);
    if (name == "NoPopUpToday")
        return NoPopUpToday == 0;
    if (name == "TigerNoPopUpToday")
        return TigerNoPopUpToday == 0;
    // "FestivalCoin-12" splits into the name and event id 12; without a second part the id is 0.
    if (name == "FestivalCoin")
        return FestivalCanDrop(CurrentExhibition, parts.size() > 1 ? ParseInt(parts[1]) : 0);
    return false;
}

} // namespace Quorvane

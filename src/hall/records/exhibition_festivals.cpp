/*
 * Looks up the player's records of special gifts and words a gift's remaining time and its dates
 * for display.
 */
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "hall/records/exhibition.h"

namespace Quorvane {
namespace {

constexpr int kSecondsInAMinute = 60;
constexpr int kSecondsInAnHour = 60 * kSecondsInAMinute;
constexpr int kHoursInADay = 24;

} // namespace

std::shared_ptr<UGiftDate> UExhibition::GetGiftDate(int giftId) const {
    return FindRecord(PSpecialGiftDate, &UGiftDate::key, giftId);
}

int UExhibition::GetSpecialGiftNum(const PSpecialGift& gift) const {
    const auto record = GetGiftDate(gift.id);
    return record ? record->pickUpCount : 0;
}

// More than a getter: once the gift is over it also removes the gift's record and sends a
// notification.
std::string UExhibition::GetSurplusTime(const PSpecialGift& gift) {
    const double secondsLeft = Period::Parse(gift.time).end - DateTime::Now();
    // The record outlives the end by a minute. At 30 seconds past the end it is still there and
    // the text shows 0 hours.
    if (secondsLeft <= -kSecondsInAMinute) {
        std::erase(PSpecialGiftDate, GetGiftDate(gift.id));
        SendNotification(SPECIAL_GIFT_DES, &gift);
    }

    // Both divisions round down: 86,399 seconds left show as 23 hours, and 90,000 are 25 hours,
    // which show as 1 day.
    const int hours = std::max(0, static_cast<int>(secondsLeft / kSecondsInAnHour));
    if (hours < kHoursInADay)
        return LocaleManager::GetString("string_format_0014", hours);
    return LocaleManager::GetString("string_format_0013", hours / kHoursInADay);
}

std::string UExhibition::GetContinuedTime(const PSpecialGift& gift) const {
    constexpr std::string_view kDay = "M月dd日";
    const Period period = Period::Parse(gift.time);
    // The end is shown one day early, as the last day of the gift: a period that ends on the 8th
    // reads as lasting until the 7th.
    return period.start.ToString(kDay) + "-" + period.end.AddDays(-1).ToString(kDay);
}

} // namespace Quorvane

/*
 * Decides which windows greet the player and opens them by name through UIManager. Each check
 * reads the save, the tables, the clock or the launch counters again when it is called, and
 * returns quietly if a condition fails. Where a window needs data, the notification that carries
 * it follows the call that opens the window.
 */
#include "hall_windows/main/entry_pop_ups.h"

#include "foundation/records/calendar.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/paths.h"
#include "foundation/util/system_tools.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Quorvane {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kOfflineMinutes = 2;
constexpr int kTrackingRewardPack = 200005;
constexpr double kFirstVersionThatAsks = 14.5;

void EndFestival(const PSpecialGift& gift) {
    // The notification goes out only if a record was really removed, so calling this for a
    // festival without one is harmless.
    if (std::erase_if(Hall().PSpecialGiftDate, [&gift](const auto& record) { return record->key == gift.id; }) > 0)
        SendNotification(SPECIAL_GIFT_DES, &gift);
}

bool OwesTrackingReward() {
    return std::string_view(Util::PlatformName) == "iOS" && Util::GetStartOption("IDFA", "1") == "0" &&
           SystemTools::VersionNumber >= kFirstVersionThatAsks && BeginnerGuideProxy::Instance().CanOpenIDFA() &&
           Player().SetUpRewards != 1;
}

} // namespace

void EntryPopUps::CheckOfflineIncome() {
    const std::int64_t leftAt = UserManager::Instance().LastOfflineTime;
    // Without this return a zero would be converted as if it were a real moment.
    if (leftAt < 1)
        return;
    // The difference is in seconds: 90 gives 1.5 minutes and is too short, 120 gives 2 and passes.
    const double minutes = (DateTime::Now() - Util::ConvertLocalTime(leftAt)) / kSecondsPerMinute;
    Log::Info("OfflineTime total m={}", ToText(minutes, "0.0000"));
    if (minutes >= kOfflineMinutes && !BeginnerGuideProxy::Instance().InGuide())
        UIManager::Instance().OpenWndBy(Wnd::OfflineIncome);
}

void EntryPopUps::CheckSpecialGift() {
    // The records are settled first, because the window below opens on whether any is left.
    for (const PSpecialGift& gift : Rows<PSpecialGift>())
        IsInTheTime(gift);
    Log::Info("进入大厅出现弹窗");
    if (Player().DailyVariableCount("NoPopUpToday") && !Hall().PSpecialGiftDate.empty())
        UIManager::Instance().OpenWndBy(Wnd::SpecialGift);
}

void EntryPopUps::IsInTheTime(const PSpecialGift& gift) {
    const DateTime now = DateTime::Now();
    // A lapsed record goes before the table's period is looked at. If the row now names a new
    // running period, the second lookup finds nothing and a record with the new end is added.
    if (const auto record = Hall().GetGiftDate(gift.id); record && record->time <= DayCode(now))
        EndFestival(gift);

    const Period period = Period::Parse(gift.time);
    if (!period.Contains(now))
        EndFestival(gift);
    else if (!Hall().GetGiftDate(gift.id))
        AddRecord(Hall().PSpecialGiftDate, {.time = DayCode(period.end), .key = gift.id});
}

void EntryPopUps::Poster() {
    // A reference into the proxy, so the increment outlasts this call: from -1 it reaches 0 and
    // later calls return at once. Too few stars leave the turn unused, but a refusal by the daily
    // variable uses it up.
    int& timesShown = ExhibitionProxy::Instance().EnterTigerNum;
    if (timesShown >= 0 || Hall().GetStars() < ConfigInt(Const::KEY_TIGER_UNLOCKING_STAR))
        return;
    ++timesShown;
    if (!Player().DailyVariableCount("TigerNoPopUpToday"))
        return;

    for (const PTigerActivity& activity : Rows<PTigerActivity>()) {
        if (Period::Parse(activity.time).Contains(DateTime::Now())) {
            UIManager::Instance().OpenWndBy(Wnd::TigerPoster);
            SendNotification(TIGER_POSTER_INIT, &activity);
        }
    }
}

void EntryPopUps::SetUpRew() {
    if (!OwesTrackingReward())
        return;
    if (SystemTools::IsTrackingAuthorized) {
        UIManager::Instance().OpenWndBy(Wnd::BigturnReward);
        SendNotification(WEIGHT_REWARD_INIT, kTrackingRewardPack);
    } else if (!ExhibitionProxy::Instance().IDFASettingOpened) {
        UIManager::Instance().OpenWndBy(Wnd::SetUpRewards);
        SendNotification(ADFI_SETUP_INIT);
    }
}

} // namespace Quorvane

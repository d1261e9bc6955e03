/*
 * Keeps the shop's digs, level and experience in the save and announces changes by notification.
 * The clock that gives digs back has two forms: LastRecoverTime is a wall time in the save and
 * survives a restart, while recoverCDEndTime is unscaled time that Update compares with the
 * present. StartClock and StopClock set both together, and zero or less means stopped. On start
 * and on resume the second is rebuilt from the first, after the digs earned in the meantime are
 * credited.
 */
#include "dig/shop/dig_shop_proxy.h"

#include <algorithm>
#include <cmath>

#include "channel/event_tracking.h"
#include "dig/shop/shop_progress.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr int kFullStock = kDigTimesTheClockFills;
constexpr int kStopped = -1;
constexpr int kFirstLevel = 1;

UDigShop& Shop() {
    return Hall().DigShop;
}

// Sets the experience to the row's own total, so progress within the new level starts at 0.
void ReachLevel(const PDigShop& row) {
    UDigShop& shop = Shop();
    shop.Exp = row.total_exp;
    shop.Level = row.level;
    if (row.unlock_worker > 0)
        shop.WorkerList.push_back(row.unlock_worker);
    if (row.unlock_casher > 0)
        shop.CasherList.push_back(row.unlock_casher);
    MarkSaveChanged();
}

double SecondsOnClock() {
    return DateTime::Now() - Util::ConvertLocalTime(Shop().LastRecoverTime);
}

} // namespace

void DigShopProxy::Ready() {
    ExNotify::Instance().RegisterNotify({APPLICATION_RESUME, DIG_SHOP_ADD_TIMES}, &DigShopProxy::HandleNotification,
                                        this);
    // Read before the clock is caught up, because CreditTimeAway divides by it.
    durationPerAddTimes = ConfigInt(Const::KEY_DIG_SHOP_RECOVER_DURATION);
    ResetTimesAndRecoverTime();
    DigShopLevel();
}

void DigShopProxy::OnClear() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void DigShopProxy::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == APPLICATION_RESUME)
        ResetTimesAndRecoverTime();
    else
        UpdateRecoverTime();
}

void DigShopProxy::Unlock() {
    const PDigShop& first = GetRow<PDigShop>(kFirstLevel);
    Shop().Id = UserManager::Instance().GenUniqueId();
    Shop().DigTimes = SaturatedSum(Shop().DigTimes, ConfigInt(Const::KEY_DIG_SHOP_MAX_ENTER_TIMES));
    // The level is stored before the notifications go out, since the level label answers
    // DIG_SHOP_LEVEL_UP with ShopProgress::Now(), which throws while the shop is locked.
    ReachLevel(first);
    SendNotification(DIG_SHOP_LEVEL_UP);
    SendNotification(DIG_SHOP_UNLOCKED);
    EventTracking::OnDigshopLevelupEvent(0, first.level);
}

void DigShopProxy::Upgrade() {
    const ShopProgress progress = ShopProgress::Now();
    if (!progress.CanUpgrade())
        return;
    Hall().AddCoin(-progress.current.consume_gold);
    ReachLevel(*progress.next);
    SendNotification(GOLD_CHANGED);
    SendNotification(DIG_SHOP_LEVEL_UP);
    // The progress still refers to the old level's row here, because ReachLevel changes the save
    // and not the table.
    EventTracking::OnDigshopLevelupEvent(progress.current.level, progress.next->level);
    QuestManager::Instance().Validate(Quest::Condition::Store_Level, 0, Shop().Level);
}

void DigShopProxy::DigShopLevel() {
    const auto& rows = Rows<PDigShop>();
    // With totals of 0, 60 and 150 and an experience of 100, level 3 is the first out of reach, so
    // a stored 3 drops to 2 and a stored 1 stays. This relies on rows in rising order.
    const auto unreached = std::ranges::find_if(rows, [](const PDigShop& row) { return row.total_exp > Shop().Exp; });
    if (unreached == rows.end() || unreached->level - 1 >= Shop().Level)
        return;
    Shop().Level = unreached->level - 1;
    MarkSaveChanged();
}

void DigShopProxy::AddTimes(int added) {
    Shop().DigTimes = SaturatedSum(Shop().DigTimes, added);
    MarkSaveChanged();
    // This class listens too: UpdateRecoverTime then stops or starts the clock to suit the new
    // stock.
    SendNotification(DIG_SHOP_ADD_TIMES);
}

float DigShopProxy::RecoverRemainTime() const {
    return recoverCDEndTime > 0 ? float(recoverCDEndTime - Time::UnscaledElapsed()) : 0;
}

void DigShopProxy::ResetTimesAndRecoverTime() {
    if (Shop().LastRecoverTime > 0)
        CreditTimeAway();
    recoverCDEndTime = kStopped;
    // Asked again because CreditTimeAway stops the clock once the stock is full.
    if (Shop().LastRecoverTime > 0)
        recoverCDEndTime = Time::UnscaledElapsed() + std::max(0.0, durationPerAddTimes - std::trunc(SecondsOnClock()));
}

void DigShopProxy::CreditTimeAway() {
    UDigShop& shop = Shop();
    const double away = SecondsOnClock();
    // At 600 seconds a dig, 1500 seconds away earn 2. The sum is capped in 64 bits before it
    // becomes an int, and a stock already above the clock's limit is not cut down.
    const auto earned = static_cast<std::int64_t>(away) / durationPerAddTimes;
    // A wall clock that was set back gives nothing and takes nothing.
    if (earned > 0 && shop.DigTimes < kFullStock)
        shop.DigTimes = static_cast<int>(std::min<std::int64_t>(kFullStock, shop.DigTimes + earned));

    // The 300 seconds left over from those 1500 count towards the next dig: the interval is dated
    // 300 seconds back, so 300 remain.
    const DateTime intervalStart = DateTime::Now().AddSeconds(-std::fmod(away, durationPerAddTimes));
    shop.LastRecoverTime = shop.DigTimes >= kFullStock ? kStopped : Util::ConvertUnixTime(intervalStart);
    MarkSaveChanged();
}

void DigShopProxy::UpdateRecoverTime() {
    const bool isFull = Shop().DigTimes >= kFullStock;
    const bool isRunning = Shop().LastRecoverTime > 0;
    if (isFull && isRunning)
        StopClock();
    else if (!isFull && !isRunning)
        StartClock();
}

void DigShopProxy::Update() {
    if (recoverCDEndTime <= 0 || Time::UnscaledElapsed() <= recoverCDEndTime)
        return;
    if (++Shop().DigTimes >= kFullStock)
        StopClock();
    else
        StartClock();
    // The clock already fits the stock by now, so UpdateRecoverTime finds nothing to change.
    SendNotification(DIG_SHOP_ADD_TIMES);
}

void DigShopProxy::StartClock() {
    recoverCDEndTime = Time::UnscaledElapsed() + durationPerAddTimes;
    Shop().LastRecoverTime = Util::NowUnixTime();
    MarkSaveChanged();
}

void DigShopProxy::StopClock() {
    recoverCDEndTime = kStopped;
    Shop().LastRecoverTime = kStopped;
    MarkSaveChanged();
}

} // namespace Quorvane

/*
 * Moves the player's balances and tells the rest of the game about it. Whole-number changes go
 * through one clamping helper, which also works out what was really taken or offered; the adders
 * pass that on to listeners, quests, analytics or the VIP system, as the currency calls for. Gold
 * can carry experience with it, which may raise the hall's level, and a new level may in turn
 * raise the saw table.
 */
#include <climits>
#include <cmath>

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

/// What a change did to a balance, as quests and analytics are told it.
struct Turnover {
    int spent = 0;    ///< What was really taken.
    int received = 0; ///< What was offered, even if it did not all fit.
};

// The sum is made in 64 bits, so a large gain stops at the limit and does not wrap round. With a
// balance of 90, a limit of 100 and 20 added, the balance ends at 100 and `received` is 20.
Turnover Change(int& balance, int added, int limit = INT_MAX) {
    const int64_t before = balance;
    balance = static_cast<int>(std::clamp<int64_t>(before + added, 0, limit));
    if (added >= 0)
        return {.received = added};
    // Widening before the minus sign keeps even INT_MIN negatable. Taking 50 from a balance of 30
    // leaves 0 and counts 30 as spent.
    return {.spent = static_cast<int>(std::min(-int64_t{added}, before))};
}

} // namespace

void UExhibition::AddCoin(int added, int type) {
    const Turnover turnover = Change(Gold, added);
    SendNotification(GOLD_CHANGED);
    // Spending ends here, so it never touches experience or the VIP system. Zero is not spending
    // and goes on below as a gain of nothing.
    if (added < 0) {
        QuestManager::Instance().Validate(Quest::Condition::Cost_Gold, turnover.spent);
        EventTracking::OnGoldEvent(turnover.spent, 0);
        return;
    }

    if (added > 0 && type == kGoldWithExp) {
        // Experience grows by the full amount offered, even if the gold itself was cut off at its
        // limit.
        Change(Exp, added);
        UpdateLevel();
    }
    QuestManager::Instance().Validate(Quest::Condition::Earn_Gold, added, Gold);
    EventTracking::OnGoldEvent(0, added);
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Gold, added);
}

void UExhibition::AddDiamond(int added) {
    Change(diamond, added);
    MarkSaveChanged();
    SendNotification(DIAMOND_CHANGED);
}

void UExhibition::AddEssence(int added) {
    const Turnover turnover = Change(Villa.Essence, added);
    MarkSaveChanged();
    SendNotification(VILLA_ESSENCE_CHANGED);
    EventTracking::OnEssenceFishfoodChangeEvent(turnover.spent, turnover.received, 0, 0);
}

void UExhibition::AddFishFood(int added) {
    const Turnover turnover = Change(Villa.FishFood, added, Villa.FishFoodCapacity());
    MarkSaveChanged();
    SendNotification(VILLA_FISHFOOD_CHANGED);
    EventTracking::OnEssenceFishfoodChangeEvent(0, 0, turnover.spent, turnover.received);
}

void UExhibition::AddSpecialGiftNum(const PSpecialGift& gift, int added) {
    // A gift without a record is left alone; no record is made here.
    if (const auto record = GetGiftDate(gift.id)) {
        Change(record->pickUpCount, added);
        MarkSaveChanged();
    }
}

void UExhibition::AddSpeedUpPower(float added) {
    constexpr float kSixDecimals = 1'000'000;
    // The change is cut towards zero at six decimals before it is added, so 0.12345678 counts as
    // 0.123456. The result never falls below 0.
    SpeedUpPower = std::max(0.0f, SpeedUpPower + std::trunc(added * kSixDecimals) / kSixDecimals);
}

void UExhibition::UpdateLevel() {
    const PLevelExp* reached = nullptr;
    // The highest id among the rows already paid for wins, so the order of the rows does not
    // matter and one large gain can skip levels. With totals of 0, 100 and 300 in rising ids, 250
    // experience reaches the second row.
    for (const PLevelExp& row : Rows<PLevelExp>()) {
        if (row.total_exp <= Exp && (!reached || row.id > reached->id))
            reached = &row;
    }
    if (!reached || reached->level == Level)
        return;

    // The new level is stored before anyone is told, because SetSawTableLevel below compares
    // against it; the old one is kept for analytics.
    const int oldLevel = std::exchange(Level, reached->level);
    SendNotification(EXHIBITION_LEVEL_UP);
    EventTracking::OnLevelupEvent(oldLevel, Level);
    SetSawTableLevel();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_FOURSTAR_TIP);
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Level, 0);
}

// Climbs at most one row a call, and stays put when there is no next row or the hall's level is
// too low for it.
void UExhibition::SetSawTableLevel() {
    UPlayer& player = Player();
    const auto* next = FindRow<PSawTable>(player.SawTableLevel + 1);
    if (!next || Level < next->require_level)
        return;
    player.SawTableLevel = next->id;
    player.SawTableForSlice = next->id;
    SendNotification(SAW_TABLE_LEVEL_UP);
}

} // namespace Quorvane

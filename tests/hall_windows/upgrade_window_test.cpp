/*
 * Checks one row of the upgrade window before and after the room that it depends on opens. The
 * test reads the next sweeper's record, opens rooms directly and sends a notification so that the
 * row is drawn again.
 */
#include "drive/targets.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/hall_rows.h"
#include "hall/records/upgrade_rows.h"
#include "platform/core/text.h"
#include "platform/scene/layout_rect.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using UpgradeWindow = GameTest;

TEST_F(UpgradeWindow, TheSweeperRowOffersItsPriceOnceTheRoomThatItNeedsOpens) {
    Play("hall\ntap ExhibitionWnd/m_LevelUpBtn\ntap m_Tabs/Toggle1");
    const PSweepBot& next = GetRow<PSweepBot>(Hall().SweepBotNum + 1);
    // While the room is missing, its name takes the place of the price and its icon.
    Node& price = Target("SweepBotItem/CostGold");
    // Copied by value, since the price node moves later and the last check compares its new place
    // with this one.
    const Vec2 roomNamePlace = price.Layout()->AnchoredPosition();
    Play(fmt::format("expect-text SweepBotItem/CostGold *{}\nexpect-hidden SweepBotItem/LevelUpBtn/Image",
                     next.room_unlocked));

    // Rooms open in order from the second up to the needed one: for a needed room 3, these are 2
    // and 3.
    for (int room = 2; room <= next.room_unlocked; ++room)
        Hall().UnlockRoom(GetRow<PExhibitionRoom>(room));
    SendNotification(GOLD_CHANGED);
    Play(fmt::format("expect-text SweepBotItem/CostGold {}\nexpect-shown SweepBotItem/LevelUpBtn/Image",
                     next.consume_count));
    EXPECT_NE(price.Layout()->AnchoredPosition(), roomNamePlace);
}

} // namespace
} // namespace Quorvane

/*
 * Guards the way into the library by the hall's stars, and keeps the saved record of a stage from
 * payment to end. PayForStage notes the price, WinStage replaces it with the prize, and EndStage
 * clears both. These steps mark the save as changed, so a restart can settle a stage that was cut
 * short.
 */
#include "activity_halls/tiger/tiger_lib_ctrl.h"

#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_manager.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(TigerLibCtrl);

bool TigerLibCtrl::TryEnter() {
    if (Hall().GetStars() < ConfigInt(TigerHall::kStarsKey))
        return false;
    UIManager::Instance().OpenWndBy(Wnd::TigerLib);
    UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    PostSound("Play_BGM_CaiShiTou");
    return true;
}

void TigerLibProxy::FightActivity(UTigerRoomActivity& activity) {
    activity.Status = URoomActivity::kRunning;
    ++activity.TotalFight;
    Hall().TigerRoom.FightingActivity = activity.Id;
    MarkSaveChanged();
    BoothManager::Instance().FightingActivityId = activity.Id;
}

void TigerLibProxy::PayForStage(int price) {
    UExhibition& hall = Hall();
    const int before = hall.Gold;
    hall.AddCoin(-price);
    // Measured from the balance, not copied from price, so that a refund matches what AddCoin
    // took.
    hall.TigerRoom.StagePaid = before - hall.Gold;
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
}

void TigerLibProxy::WinStage(const UJade& jade, int gold) {
    UTigerRoom& record = Hall().TigerRoom;
    record.StagePaid = 0;
    record.PrizeToTake = UTigerPrize::Of(jade, gold);
    MarkSaveChanged();
}

void TigerLibProxy::EndStage() {
    UTigerRoom& record = Hall().TigerRoom;
    record.StagePaid = 0;
    record.PrizeToTake = {};
    MarkSaveChanged();
}

} // namespace Quorvane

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

} // namespace Quorvane

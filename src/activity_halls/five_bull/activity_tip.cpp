/*
 * Hovers over one table of a challenge and is visible while the activity is idle or running and
 * the table is not on show. Init binds it to the activity and the table, and must come before
 * UpdateUI can run, which reads both. Opening or closing a table leads to a fresh check.
 */
#include "activity_halls/five_bull/activity_tip.h"

#include "activity_halls/common/collection.h"
#include "foundation/notify/ex_notify.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_pin.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitionWuNiuActivityTipCtrl);

void UI_ExhibitionWuNiuActivityTipCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify({WUNIU_OPEN_FIGHTING_ACTIVITY_TABLE, WUNIU_CLOSE_FIGHTING_ACTIVITY_TABLE},
                                        &UI_ExhibitionWuNiuActivityTipCtrl::HandleNotification, this);
}

void UI_ExhibitionWuNiuActivityTipCtrl::Init(std::shared_ptr<URoomActivity> record, int pTableId) {
    activity = std::move(record);
    tableId = pTableId;
    tableCtrl = FindTableCtrl(tableId);
    UpdateUI();
}

void UI_ExhibitionWuNiuActivityTipCtrl::HandleNotification(const NotifyArgs& args) {
    // Both notifications carry a table's id. The handler does not ask which of the two came,
    // because UpdateUI reads the table's present state.
    if (args.Args.As<int>() == tableId)
        UpdateUI();
}

void UI_ExhibitionWuNiuActivityTipCtrl::UpdateUI() {
    const bool playable = activity->Status == URoomActivity::kIdle || activity->Status == URoomActivity::kRunning;
    // A table without a scene object leaves tableCtrl empty, and the tip then stays hidden.
    SetActive(playable && tableCtrl && !tableCtrl->IsOnShow());
}

void UI_ExhibitionWuNiuActivityTipCtrl::LateUpdate() {
    if (tableCtrl)
        PinOverHall(GetNode(), tableCtrl->GetNode().ToWorld(kUp));
}

} // namespace Quorvane

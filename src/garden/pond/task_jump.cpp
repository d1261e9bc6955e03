/*
 * Sends the player from a garden task to where it is done, by way of a map from the task's
 * condition number to a handler. `Ready` fills the map, so `IsCanJump` and `JumpMission` find
 * nothing before it has run.
 */
#include "garden/pond/task_jump.h"

#include "guide/missions/novice_mission_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_glide.h"
#include "rewards/records/quest.h"

namespace Quorvane {

void TaskGotoPickUpGold::Jump() {
    GlideToCoins();
}

void TaskGotoDipChip::Jump() {
    GlideToStoneShop(NoviceMissionProxy::Instance());
}

void TaskGotoMakeJade::Jump() {
    Ref<ExhibitionTableCtrl> newest;
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        // The highest id counts as the newest; entries whose `table` is not set are passed over.
        if (table->table && (!newest || table->pTable->id > newest->pTable->id))
            newest = table;
    }
    if (!newest)
        return;
    GlideHallCamera(*newest, newest->GetNode().Position(), [newest] {
        // The table is checked again because this runs later, when the camera's flight calls back.
        if (newest)
            newest->OnTableClick();
    });
}

bool VillaFishTaskProxy::IsCanJump(int condition) const {
    return _taskJumpHandleMap.contains(condition);
}

void VillaFishTaskProxy::JumpMission(int condition) {
    if (const auto handle = _taskJumpHandleMap.find(condition); handle != _taskJumpHandleMap.end())
        handle->second->Jump();
}

void VillaFishTaskProxy::Ready() {
    AssembleJumpHandleMap();
}

void VillaFishTaskProxy::AssembleJumpHandleMap() {
    using enum Quest::Condition;
    _taskJumpHandleMap[int(PickupGold)] = std::make_unique<TaskGotoPickUpGold>();
    _taskJumpHandleMap[int(Digging_Jade)] = std::make_unique<TaskGotoDipChip>();
    // The map owns its handlers, so each of these conditions gets an instance of its own.
    for (const Quest::Condition making : {Identification1, Identification2, Identification3, Carv_Jewel, Cutt_Stone})
        _taskJumpHandleMap[int(making)] = std::make_unique<TaskGotoMakeJade>();
}

} // namespace Quorvane

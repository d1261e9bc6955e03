/*
 * Drives a bot that tours the tables of its rooms and picks up the gold and special gifts it
 * touches. Init turns the bot's row into a queue of table ids and work limits, then starts the
 * state machine. GetNextTable, WakeUp and Sleep offer the next goal and the switch between work
 * and rest; while paused is set, touched things are left alone.
 */
#include "hall/bots/sweep_bot_ctrl.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "hall/bots/sweep_bot_states.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/upgrade_rows.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {

REGISTER_COMPONENT(SweepBotCtrl);

namespace {

constexpr float kSpeed = 0.4f;
/// A bot starts up to this far into its first shift, so that the bots do not all tire at once.
constexpr float kHeadStartShare = 0.2f;

} // namespace

void SweepBotCtrl::OnCreate() {
    PathFollower::OnCreate();
    speed = kSpeed;
    sleepTranform = GetNode().Find("SleepSprite");
    GetComponent<Collider>()->contactEntered.Add(this, &SweepBotCtrl::Collect);
}

void SweepBotCtrl::Init(const PSweepBot& row) {
    pSweepBot = &row;
    UpdateMaxWorkTime();
    maxIdleTime = ConfigInt(Const::KEY_MAX_SWEEP_BOT_SLEEP_TIME);
    for (const int room : ParseInts(row.sweep_room_ids, ',')) {
        // The queue keeps the order of the rooms in the row and, within a room, that of the table
        // rows. It holds tables that the hall may not have yet.
        for (const PExhibitionTable& table : Rows<PExhibitionTable>()) {
            if (table.exhibition_room == room && table.special != PExhibitionTable::kTigerStage)
                visitQueue.push_back(table.id);
        }
    }
    // Needs maxWorkTime, so it follows UpdateMaxWorkTime. With a limit of 100 the head start is
    // drawn from 0 up to 20.
    workDeltaTime = static_cast<float>(Random::Range(0, static_cast<int>(maxWorkTime * kHeadStartShare)));
    // Comes last, so that the first state finds the queue and the limits filled in.
    fsm.ChangeState<SweepBotMoveState>();
}

void SweepBotCtrl::UpdateMaxWorkTime() {
    maxWorkTime = ConfigInt(Const::KEY_MAX_SWEEP_BOT_WORK_TIME) +
                  VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kSweeperSeconds) +
                  VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kSweeperSeconds);
}

Ref<ExhibitionTableCtrl> SweepBotCtrl::GetNextTable() {
    const auto& tables = ExhibitionCtrl::Instance().TableList;
    const int count = static_cast<int>(visitQueue.size());
    // Tries each place in the queue at most once, moving on before it looks. With ids 1, 2, 3, the
    // index at 0 and table 2 not in the hall, it skips 2 and returns table 3. An empty queue never
    // enters the loop, so nothing is divided by zero, and the result is null.
    for (int tried = 0; tried < count; ++tried) {
        visitQueueIndex = (visitQueueIndex + 1) % count;
        const auto table =
            std::ranges::find(tables, visitQueue[visitQueueIndex], [](const auto& ctrl) { return ctrl->pTable->id; });
        if (table != tables.end())
            return *table;
    }
    return nullptr;
}

void SweepBotCtrl::WakeUp() {
    paused = false;
    sleepTranform->SetActive(false);
}

void SweepBotCtrl::Sleep() {
    paused = true;
    sleepTranform->SetActive(true);
}

void SweepBotCtrl::Collect(Collider& touched) {
    if (paused)
        return;
    Node& thing = touched.GetNode();
    if (thing.GetLayer() == Const::LAYER_GOLD)
        ExhibitionCtrl::Instance().PickupGold(&thing, /*click=*/false);
    else if (thing.GetLayer() == Const::LAYER_SPECIALGIFT)
        SendNotification(CLICK_SPECIAL_GIFT, ArgList{&thing, /*click=*/false});
}

} // namespace Quorvane

#include "activity_halls/tiger/tiger_ctrl.h"

#include "activity_halls/common/collection.h"
#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(TigerCtrl);

void TigerCtrl::OnCreate() {
    ActivityRoom::OnCreate();
    ExNotify::Instance().RegisterNotify(TIGER_GAME_OVER, &TigerCtrl::HandleNotification, this);
}

void TigerCtrl::Init() {
    ActivityRoom::Init();
    SettleInterruptedStage();
}

// The game closed during a stage: what was paid for it comes back, and what it won is handed over, both once.
void TigerCtrl::SettleInterruptedStage() {
    UTigerRoom& record = Hall().TigerRoom;
    if (const int paid = std::exchange(record.StagePaid, 0); paid > 0)
        Hall().AddCoin(paid);
    // The gold of a prize whose jade the tables no longer have still comes; the start dropped only the jade.
    const UTigerPrize prize = std::exchange(record.PrizeToTake, {});
    if (prize.Gold > 0)
        Hall().AddCoin(prize.Gold);
    if (prize.IsWaiting()) {
        Hall().SetJade(prize.Jade());
        AddJadeToFightingActivity(prize.ExhibitionTableId);
    }
    MarkSaveChanged();
}

void TigerCtrl::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID != TIGER_GAME_OVER)
        ActivityRoom::HandleNotification(args);
    else if (const PExhibitionTable* stage = TigerGameCtrl::Instance().pTable)
        AddJadeToFightingActivity(stage->id);
}

void TigerCtrl::AddJadeToFightingActivity(int pTableId) {
    if (GetRow<PExhibitionTable>(pTableId).type != PExhibitionTable::kTigerHall)
        return;
    const auto table = Hall().GetTableByProtoId(pTableId);
    const auto activity = ActivityInPlay();
    if (!table || !activity || !OwnsTable(GetRow<PTigerActivity>(activity->ProtoId), pTableId))
        return;

    // The stage is the number of jades, so one that was booked twice would skip a stage for good.
    auto won = table->Jades;
    std::erase_if(won, [&](const auto& jade) { return HoldsJade(*activity, jade->ProtoId); });
    Book(*activity, won);
}

void TigerCtrl::OnCompleted(const URoomActivity&) {
    Log::Info("tiger collect finished");
}

void TigerCtrl::OpenRoomDoor() {
    Log::Info("tiger open door");
    ActivityRoom::OpenRoomDoor();
    PostSound("Play_KaiMen");
}

} // namespace Quorvane

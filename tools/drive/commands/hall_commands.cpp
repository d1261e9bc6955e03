// Short cuts that furnish the hall, for journeys that are about what happens in it.

#include "drive/command.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/coins/coins.h"
#include "hall/coins/gift_drops.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/text.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {
namespace {

void FillTable(UExhibitionTable& table, int level) {
    const auto& row = GetRow<PExhibitionTable>(table.ProtoId);
    const std::vector<int> jades = ParseInts(row.jades, ',');
    const std::vector<std::string> icons =
        row.IsSet() ? Split(GetRow<PBooth>(row.booth_1).jade_icon, ',') : std::vector{row.default_jade_icon};
    // A set has three stars at most. A table of one jade reaches the diamond level, the last that has a name, when it
    // has a booth of diamonds.
    const bool reachesDiamonds = !row.IsSet() && row.booth_4 != 0;
    table.Level = std::min(level, reachesDiamonds ? UExhibitionTable::kDiamondLevel : UExhibitionTable::kMaxStars);
    table.Jades.clear();
    for (int i = 0; i < (row.IsSet() ? table.Level : std::min(level, 1)); ++i)
        table.Jades.push_back(std::make_shared<UExhibitionJade>(UExhibitionJade{jades.at(i), icons.at(i)}));
}

} // namespace

// After `boot`: opens the first rooms and puts all their tables at a level, 0 being empty, or at their highest.
DRIVE_COMMAND(Furnish, "furnish ROOMS LEVEL") {
    driver.GetGame();
    for (int id = 1; id <= words.Number(0); ++id) {
        if (!Hall().GetRoomByProtoId(id))
            Hall().UnlockRoom(GetRow<PExhibitionRoom>(id));
        for (const PExhibitionTable& row : Rows<PExhibitionTable>()) {
            if (row.exhibition_room != id || row.type != PExhibitionTable::kBoughtByPlayer)
                continue;
            if (!Hall().GetTableByProtoId(row.id))
                Hall().GetRoomByProtoId(id)->AddTable(row);
            FillTable(*Hall().GetTableByProtoId(row.id), static_cast<int>(words.Number(1)));
        }
    }
    Hall().UnlockNewRoomIfStarChanged();
    for (const auto& room : Hall().RoomList)
        room->DoorState = UExhibitionRoom::kDoorOpen;
    MarkSaveChanged();
}

// Lays coins in a row before the table of that id, or from a point given in the table's own units.
DRIVE_COMMAND(Coins, "coins TABLE COUNT [X Y]") {
    driver.GetGame();
    const float x = words.NumberOr(2, 0.9f);
    const float y = words.NumberOr(3, -0.8f);
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        for (int i = 0; table->pTable->id == words.Number(0) && i < words.Number(1); ++i)
            NewCoin(table->awardGoldTrans, table->GetNode().ToWorld({x + 0.2f * i, y, 0}));
    }
}

// The same with the drops of the running festival.
DRIVE_COMMAND(Gifts, "gifts TABLE COUNT") {
    driver.GetGame();
    const PSpecialGift& gift = GetRow<PSpecialGift>(Hall().PSpecialGiftDate.at(0)->key);
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        for (int i = 0; table->pTable->id == words.Number(0) && i < words.Number(1); ++i)
            LayGiftDrop(gift, table->GetNode(), table->GetNode().ToWorld({0.3f * i, -1.4f, 0}));
    }
}

// Puts the hall's camera over a point of the hall.
DRIVE_COMMAND(Look, "look X Y") {
    driver.GetGame();
    Node& camera = RTCamera::CameraOf(RTCameraType::Exhibition).GetNode();
    camera.SetPosition({words.Number(0), words.Number(1), camera.Position().z});
    driver.Frames(1);
}

} // namespace Quorvane

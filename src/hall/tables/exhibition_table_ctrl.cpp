/*
 * Keeps one table of the hall looking the way its record says. OnCreate gathers the nodes and
 * registers for notifications, but these are dropped until Init has supplied the table's row.
 * After that, purchases, unlocks and new jades lead to UpdateTable, which looks the records up
 * afresh and redraws the sprite, the jades and the effects. `table` is null while the table is not
 * bought, so the methods that read it check it first.
 */
#include "hall/tables/exhibition_table_ctrl.h"

#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/records/record_list.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "hall/records/exhibition.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/visitors/vistor_producer_ctrl.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/render/sprite_renderer.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionTableCtrl);

void ExhibitionTableCtrl::OnCreate() {
    Node& node = GetNode();
    tableSprite = node.Find<SpriteRenderer>("Table");
    plusSprite = node.Find<SpriteRenderer>("Table/Plus");
    visitSeats = node.Find("VisitSeat")->FindAllInChildren<Arrow>();
    botSeats = node.Find("BotSeat")->FindAllInChildren<Arrow>();
    roomCtrl = node.FindInParents<ExhibitionRoomCtrl>();
    awardGoldTrans = node.Find("AwardGold");
    repairAnimTrans = node.Find("RepairAnim");
    repairBtnTrans = node.Find("RepairBtn");
    UpdateJade = node.Find("UpJade");
    Slot_4Star = node.Find("VFX/Slot_4Star");
    // Has to exist before Init, which starts it for both kinds of table.
    vistorProducerCtrl = node.AddComponent<VistorProducerCtrl>();
    ExNotify::Instance().RegisterNotify({ROOM_UNLOCK_ROOM, ROOM_UNLOCK_TABLE, TABLE_JADE_CHANGED, START_REPAIR_TABLE,
                                         WUNIU_CLOSE_FIGHTING_ACTIVITY_TABLE, WUNIU_OPEN_FIGHTING_ACTIVITY_TABLE},
                                        &ExhibitionTableCtrl::HandleNotification, this);
}

void ExhibitionTableCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ExhibitionTableCtrl::Init(UExhibition& hall, const PExhibitionTable& row) {
    exhibition = &hall;
    pTable = &row;
    // A table that the player buys is drawn at once, and its records are looked up first because
    // UpdateRepairStatus does nothing without them. A table of an activity is hidden by a scale of
    // 0 until its activity opens.
    if (row.type == PExhibitionTable::kBoughtByPlayer) {
        UpdateTable();
        vistorProducerCtrl->Init();
        UpdateRepairStatus();
    } else {
        vistorProducerCtrl->Init();
        GetNode().SetLocalScale(0);
    }
}

int ExhibitionTableCtrl::Street() const {
    // Works only after the room's controller has had its own Init, since its row is null until
    // then.
    return roomCtrl->pRoom->expand;
}

void ExhibitionTableCtrl::HandleNotification(const NotifyArgs& args) {
    if (pTable && IsAboutThisTable(args))
        HandleOwnNotification(args);
}

// The payload comes in several shapes: a room's row, which concerns all tables of that room, a
// table's row, or a table's id, either bare or first in a list. A payload without an id matches no
// table.
bool ExhibitionTableCtrl::IsAboutThisTable(const NotifyArgs& args) const {
    if (const auto* pRoom = args.Args.As<const PExhibitionRoom*>())
        return pRoom->id == pTable->exhibition_room;
    if (const auto* row = args.Args.As<const PExhibitionTable*>())
        return row->id == pTable->id;
    return (args.Params() ? args.Args[0] : args.Args).As<int>() == pTable->id;
}

void ExhibitionTableCtrl::HandleOwnNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case TABLE_JADE_CHANGED:
        UpdateTable();
        PlayWuniuShow();
        // Judged after UpdateTable, so this is the new level. Level 4 is left out, as UpdateTable
        // plays its own effect for it. A missing jade id is passed on as 0.
        if (table && table->Level <= UExhibitionTable::kMaxStars)
            StartRoutine(PlayNewJadeVFX(args.Args[1].As<int>().value_or(0)));
        break;
    case START_REPAIR_TABLE:
        StartRoutine(StartRepairTable());
        break;
    case WUNIU_CLOSE_FIGHTING_ACTIVITY_TABLE:
        // Forgets the records and hides the table by scale. It stays registered, so the
        // notification that opens the activity again still reaches it.
        room = nullptr;
        table = nullptr;
        GetNode().SetLocalScale(0);
        break;
    case WUNIU_OPEN_FIGHTING_ACTIVITY_TABLE:
        // Redrawn before it is scaled back up, so it appears with its current look.
        UpdateTable();
        GetNode().SetLocalScale(1);
        break;
    default: // The table or its room has been unlocked.
        UpdateTable();
    }
}

void ExhibitionTableCtrl::UpdateTable() {
    room = exhibition->GetRoomByProtoId(pTable->exhibition_room);
    // Without a room there can be no table. Both are looked up again on each call, so a purchase
    // or an unlock shows without being handed over.
    table = room ? FindRecord(room->TableList, &UExhibitionTable::ProtoId, pTable->id) : nullptr;

    // An icon name of "vase" gives "vase-T" before the purchase, "vase-K" while empty and "vase-M"
    // at level 2.
    const std::string look = fmt::format("{}-{}", pTable->icon_name, UExhibitionTable::GetIconSuffix(table.get()));
    BundleManager::Instance().SetAssetBundleSprite(tableSprite, Const::SPRITE_ATLAS_EXHIBITION_TABLE, look);
    // The plus invites the player to fill a bought table that is still bare, and is left out in a
    // challenge.
    plusSprite->SetActive(table && !HasJade() && !IsChallenge());
    ShowJades();
    SendNotification(TABLE_UPDATED, this);

    if (const Ref<Node> effects = GetNode().Find("VFX"); effects && IsChallenge()) {
        effects->Find("VFX_0")->SetActive(!HasJade());
        effects->Find("VFX_1")->SetActive(HasJade());
    }
    // Runs on every refresh at this level, not only when the level is reached. The slot may be
    // missing from a table's scene object.
    if (table && table->Level == UExhibitionTable::kDiamondLevel && Slot_4Star)
        VFXTools::Play0011(Slot_4Star);
}

void ExhibitionTableCtrl::ShowJades() {
    if (!HasJade()) {
        // A challenge that is fought again begins with bare tables.
        GetNode().Find<SpriteRenderer>("Jade")->sprite = nullptr;
        return;
    }
    // A table that is not a set shows only the first jade of its record.
    if (!pTable->IsSet())
        return ShowJade(0, table->Jades.front()->Icon);

    // The icons listed for the first booth fix the places of a set. With "a, b, c" and only b
    // collected, b goes to place 1 and the other places are left untouched. Names are compared
    // without outer spaces or case.
    const std::vector<std::string> icons = Split(GetRow<PBooth>(pTable->booth_1).jade_icon, ',');
    for (size_t place = 0; place < icons.size(); ++place) {
        const std::string icon(Trim(icons[place]));
        const auto isThisJade = [&icon](const auto& jade) { return EqualsIgnoringCase(Trim(jade->Icon), icon); };
        if (!icon.empty() && std::ranges::any_of(table->Jades, isThisJade))
            ShowJade(place, icon);
    }
}

void ExhibitionTableCtrl::ShowJade(size_t place, const std::string& icon) {
    // Place 0 is the node "Jade" and place 1 is "Jade1"; there is no "Jade0".
    const auto picture = GetNode().Find<SpriteRenderer>(place == 0 ? "Jade" : fmt::format("Jade{}", place));
    const std::string atlas = fmt::format("{}/SP_ExhibitionJade{}.ab", Const::SPRITE_ATLAS_BASE_PATH, pTable->atlas_id);
    BundleManager::Instance().SetAssetBundleSprite(picture, atlas, icon);
}

void ExhibitionTableCtrl::UpdateRepairStatus() {
    // Tables that can't break, and those not bought, keep their repair nodes as they are.
    if (pTable->repair == 0 || !table)
        return;
    const bool broken = table->Status != UExhibitionTable::kWorking;
    repairBtnTrans->SetActive(broken);
    repairAnimTrans->SetActive(broken);
    if (broken) {
        // Of the repair animation only the part named "Mask" shows while the table waits to be
        // mended.
        for (const Ref<Node>& part : repairAnimTrans->Children())
            part->SetActive(part->Name() == "Mask");
    }
}

void ExhibitionTableCtrl::OnTableClick() {
    // A challenge takes taps even without a record. Other tables need an unlocked room and must be
    // bought and working, so a broken one does not open its options.
    if (!IsChallenge() && !(room && table && table->Status == UExhibitionTable::kWorking))
        return;
    UIManager::Instance().OpenWndBy(Wnd::ExhibitTableOptions);
    // `table` can be null here in a challenge, so a listener must allow for that and rely on the
    // row.
    SendNotification(ROOM_OPEN_OPTION, ArgList{table, pTable});
    PostSound("Play_UI_DianJi");
}

void ExhibitionTableCtrl::OnUnlockTableClick() {
    // Sends the id alone, not the row, so a listener has to read it as a number.
    SendNotification(GUIDE_CLICK_LOCKED_TABLE, pTable->id);
}

Ref<Arrow> ExhibitionTableCtrl::RandomVisitSeat() const {
    return Random::Pick(visitSeats);
}

} // namespace Quorvane

/*
 * Builds the hall in one ordered pass when the lobby is entered, then keeps it in step with the
 * save through notifications. InitExhibition makes rooms, doors and tables from the table rows,
 * restores what lay on the floors, starts the other areas and restores the floors again. The room
 * and table lists filled on the way are what the doors, bots, coins and gifts later work from. At
 * a pause the path runs backwards: gold in flight is credited first, and the floors are then
 * written into the save.
 */
#include "hall/exhibition_ctrl.h"

#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"
#include "activity_halls/five_bull/wu_niu_lib_proxy.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/sdk/channel_manager.h"
#include "dig/board/dig_chip_ctrl.h"
#include "dig/shop/dig_shop_ctrl.h"
#include "dig/shop/dig_shop_proxy.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/walkers/guest.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/villa_lib_ctrl.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/buildings/exhibition_fountain_ctrl.h"
#include "hall/gold_x2_adv_proxy.h"
#include "hall/repairs/repair_table_proxy.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/template.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionCtrl);

namespace {

constexpr int kPooledOfEachModel = 2;
constexpr int kMostPooledOfEachModel = 5;

// Tops the pool up to `preferCount` models of this id. The first is loaded from the bundle and the
// rest are copied from it: with 2 preferred and none pooled, one is loaded and one copied; with 1
// pooled, one is loaded and the loop does nothing.
void PreStoreModel(EntityPoll& entityPoll, int modelId, std::string_view bundlePath, std::string_view modelName,
                   int preferCount, int maxCount) {
    const int pooled = entityPoll.GetModelCount(modelId);
    if (pooled >= maxCount || pooled >= preferCount)
        return;
    const Ref<Node> model = BundleManager::Instance().InstantiateGameObject(bundlePath, modelName);
    // A model that cannot be loaded leaves the pool as it was.
    if (!model)
        return;
    // Model 3 is named "3#Visitor_3". The name is set before the copies are made from it.
    model->SetName(fmt::format("{}#{}", modelId, modelName));
    entityPoll.Store(modelId, model);
    for (int stored = 1; stored < preferCount - pooled; ++stored)
        entityPoll.Store(modelId, Instantiate(*model));
}

// Has to run between the two calls of RestoreFloors: some tables receive their records here, and
// their saved coins can be laid only after that.
void StartOtherAreas() {
    ThiefProducerCtrl::Instance().Startup();
    WuNiuCtrl::Instance().Startup();
    WuNiuLibCtrl::Instance().Startup();
    WuNiuLibProxy::Instance().Startup();
    TigerCtrl::Instance().Startup();
    TigerLibCtrl::Instance().Startup();
    DigShopProxy::Instance().Startup();
    DigShopCtrl::Instance().Init();
    DigChipCtrl::Instance().Init();
    RepairTableProxy::Instance().Startup();
    BuildingDetailProxy::Instance().Startup();
    ExhibitionFountainCtrl::Instance().Init();
    GoldX2AdvProxy::Instance().Startup();
    BeginnerGuideProxy::Instance().Startup();
    FishPondCtrl::Instance().Startup();
}

} // namespace

void ExhibitionCtrl::OnCreate() {
    StreetBirthPoint = GetNode().Find("StreetBirthPoint")->FindAllInChildren<Arrow>();
    StreetBirthPointExpand = GetNode().Find("StreetBirthPointExpand")->FindAllInChildren<Arrow>();
    thiefProducerCtrl = GetNode().AddComponent<ThiefProducerCtrl>();
    // The registration lasts until OnDestroy, so the hall answers notifications even while it is
    // disabled.
    ExNotify::Instance().RegisterNotify(
        {ENTER_LOBBY_SCENE, CAMERA_OPENED, APPLICATION_PAUSE, SWEEP_BOT_LEVEL_UP, EXHIBITION_LEVEL_UP,
         TABLE_JADE_CHANGED, STAR_CHANGED, OPEN_DOOR_BEGIN, START_TOUR_BUS, BLESSINGBAG_SPAWN, SPECIAL_GIFT_DES},
        &ExhibitionCtrl::HandleNotification, this);
}

// Taps, unlike notifications, are heard only while the component is enabled. OnDisable takes off
// both handlers, so that enabling it again does not add them twice.
void ExhibitionCtrl::OnEnable() {
    Service<Input>().fingerUp.Add(this, &ExhibitionCtrl::HandleFingerUp);
    Service<Input>().fingerTap.Add(this, &ExhibitionCtrl::HandleFingerTap);
}

void ExhibitionCtrl::OnDisable() {
    Service<Input>().fingerUp.Remove(this);
    Service<Input>().fingerTap.Remove(this);
}

void ExhibitionCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ExhibitionCtrl::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case ENTER_LOBBY_SCENE:
        return InitExhibition();
    case CAMERA_OPENED:
        return RTCamera::YieldToOpened(RTCameraType::Exhibition, args);
    case APPLICATION_PAUSE:
        return StoreFloors();
    case SWEEP_BOT_LEVEL_UP:
        return UpdateSweepBots();
    // Both events can meet the conditions of a building's skin, and both give InitBless another
    // chance, which does nothing once the first bag's timer has been started.
    case EXHIBITION_LEVEL_UP:
    case TABLE_JADE_CHANGED:
        BuildingDetailProxy::Instance().CheckUnlockBuildingSkin();
        return InitBless();
    case STAR_CHANGED:
        BuildingDetailProxy::Instance().CheckUnlockBuildingSkin();
        // Unlocking comes first, because SetDoorState acts on the door states as it finds them.
        Hall().UnlockNewRoomIfStarChanged();
        return SetDoorState();
    case OPEN_DOOR_BEGIN:
        return SetDoorState();
    case START_TOUR_BUS:
        return NewTourBus();
    case BLESSINGBAG_SPAWN:
        // The wait before a later bag comes from the config. The first bag's wait is fixed in
        // InitBless.
        StartRoutine(BlessingBagWaitForSeconds(ConfigInt(Const::KEY_BLESSING_TIME)));
        return;
    case SPECIAL_GIFT_DES:
        // The notification has to carry the festival's row. Without one no gift is removed.
        if (const auto* gift = args.Args.As<const PSpecialGift*>())
            RemoveAllGift(*gift);
        return;
    default:
        return;
    }
}

// The order of the steps matters. Tables must be listed before floors are restored and bots are
// placed, since both go through TableList, and rooms must be listed before a blessing bag can look
// for its slot.
void ExhibitionCtrl::InitExhibition() {
    UExhibition& exhibition = Hall();
    for (const PExhibitionRoom& pRoom : Rows<PExhibitionRoom>()) {
        if (pRoom.exhibition_id == exhibition.ProtoId)
            InitRoom(exhibition, pRoom);
    }
    exhibition.UnlockNewRoomIfStarChanged();
    // Doors that were left waiting in the save are opened here too, with their sound and their
    // effects.
    SetDoorState();
    RestoreFloors();
    // The garden's birds first: the bots placed next read their bonus.
    VillaLibCtrl::Instance().Startup();
    UpdateSweepBots();
    InitBless();

    StartOtherAreas();
    RestoreFloors(); // The tables of a running challenge have only now been given their records.

    // Until this line the fee is 0, and so is the worth of any coin.
    feePerCoin = ConfigInt(Const::KEY_FEE_PER_COIN);
    FillVisitorPool();
    ZendryChannelManager::Instance().CheckeDeepLink();
    NoviceMissionProxy::Instance().Startup();
    VipSystemProxy::Instance().Startup();
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);

    // Not sooner: the areas above read it, to make up for the time away.
    UserManager::Instance().LastOfflineTime = -1;
    Log::Info("//// InitExhibition OK");
}

// Rooms are matched to the scene by name: id 3 is "Room_3" under Environment. Gives nothing when
// the scene has no such node.
Ref<Node> ExhibitionCtrl::FindRoom(int pRoomId) const {
    return Environment->Find(fmt::format("Room_{}", pRoomId));
}

void ExhibitionCtrl::InitRoom(UExhibition& exhibition, const PExhibitionRoom& pRoom) {
    const Ref<Node> room = FindRoom(pRoom.id);
    // A row without a room in the scene is skipped together with its doors and tables.
    if (!room)
        return;
    RoomList.emplace_back(room->GetComponent<ExhibitionRoomCtrl>())->Init(exhibition, pRoom);
    for (const Ref<ExhibitionDoorCtrl>& door : room->FindAllInChildren<ExhibitionDoorCtrl>())
        door->Init(exhibition, pRoom);
    for (const PExhibitionTable& pTable : Rows<PExhibitionTable>()) {
        if (pTable.exhibition_room == pRoom.id)
            InitTable(exhibition, pTable);
    }
}

void ExhibitionCtrl::InitTable(UExhibition& exhibition, const PExhibitionTable& pTable) {
    // The tiger stage's table is left out, so nothing that walks TableList meets it.
    if (pTable.special == PExhibitionTable::kTigerStage)
        return;
    const std::string name = fmt::format("Table_{}", pTable.pos_index);
    // The room can be used unchecked, as InitRoom calls this only after finding it. A table that
    // the scene lacks is passed over.
    if (const auto table = FindRoom(pTable.exhibition_room)->Find<ExhibitionTableCtrl>(name)) {
        table->Init(exhibition, pTable);
        // Listed after its Init, so that users of the list find tables that have been set up.
        TableList.push_back(table);
    }
}

void ExhibitionCtrl::FillVisitorPool() {
    // Model ids start at 1, and each model has a bundle of its own: id 3 loads "Visitor_3" from
    // "Visitor_3.ab".
    for (int modelId = 1; modelId <= kVisitorModels; ++modelId) {
        const std::string name = fmt::format("Visitor_{}", modelId);
        const std::string bundle = fmt::format("{}/{}.ab", Const::SINGLE_UI_VISITOR_PATH, name);
        PreStoreModel(visitorPool, modelId, bundle, name, kPooledOfEachModel, kMostPooledOfEachModel);
    }
}

// Can be run again without doubling anything, since reading a text empties it. The flag allows
// StoreFloors to write from now on.
void ExhibitionCtrl::RestoreFloors() {
    InitNoPickedUpGolds();
    InitNoPickedUpGift();
    floorsRestored_ = true;
}

void ExhibitionCtrl::StoreFloors() {
    // Until then the floors are bare, and storing them would wipe what the save still holds.
    if (!floorsRestored_)
        return;
    // Flying coins have their colliders off and would be left out of the texts below, so their
    // worth must be in the purse first.
    goldInFlight_.LandAll();
    SaveNoPickedUpGolds();
    SaveNoPickedUpGift();
}

Ref<Node> ExhibitionCtrl::RandomStreetPoint(int expand) const {
    // Any value other than 1 means the main street.
    return &Random::Pick(expand == 1 ? StreetBirthPointExpand : StreetBirthPoint)->GetNode();
}

Ref<Node> ExhibitionCtrl::PlayEffect(std::string_view name, Vec3 position, float seconds) const {
    const Ref<Node> effect = Instantiate(*Environment->Find("VFX")->Find(name));
    effect->SetPosition(position);
    // The template may be kept inactive, and its copy would then stay unseen.
    effect->SetActive(true);
    // The destruction is delayed, so the caller can still move or attach the returned node until
    // the time is up.
    effect->Destroy(seconds);
    return effect;
}

} // namespace Quorvane

/*
 * Moves skin records through their states: for sale, in delivery, owned and in use. A purchase
 * takes the price, starts the delivery and announces the result; CheckDeliveState, run at startup
 * and on every update, turns finished deliveries into owned skins. The records in Hall() are the
 * shared state, and a skin without a record is still locked. Changes are followed by
 * notifications, so listeners read records that are already up to date.
 */
#include "hall/buildings/building_detail_proxy.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/buildings/exhibition_building_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr float kFocusSeconds = 0.5f;

void UnlockSkin(const PBuildingSkin& pBuildingSkin, UBuildingSkin::EState state, int redpoint) {
    AddRecord(Hall().BuildingSkins, {.Id = UserManager::Instance().GenUniqueId(),
                                     .ProtoId = pBuildingSkin.id,
                                     .BuildingId = pBuildingSkin.building,
                                     .State = state,
                                     .Redpoint = redpoint});
}

// A requirement of 0 means that this route does not exist, not that it is met. With level 5 and 0
// stars required, only the level can unlock the skin.
bool Reaches(int held, int required) {
    return required > 0 && held >= required;
}

void AnnounceChange(const UBuildingSkin& skin) {
    MarkSaveChanged();
    SendNotification(BUILDING_SKIN_STATE_CHANGED, skin.ProtoId);
}

/// Starts the delivery of a skin that has been paid for. Its stars count at once.
void Order(UBuildingSkin& skin, const PBuildingSkin& row) {
    // State and end time are set before STAR_CHANGED goes out, so a listener finds the skin
    // already in delivery.
    skin.State = UBuildingSkin::kInDelivery;
    skin.DeliveEndTime = Util::NowUnixTime() + row.deliver_time;
    if (row.unlock_reward_star > 0) {
        // The saturated sum stops at the limit instead of overflowing.
        Hall().StarNum = SaturatedSum(Hall().StarNum, row.unlock_reward_star);
        SendNotification(STAR_CHANGED);
    }
}

void AnnouncePurchase(const UBuildingSkin& skin, CLIENT_NOTIFI_ID balanceChanged) {
    SendNotification(balanceChanged);
    AnnounceChange(skin);
    NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::BuyBuildingSkin, 0);
}

} // namespace

void BuildingDetailProxy::Startup() {
    // The first skin must have its record before BUILDING_INIT tells listeners that the buildings
    // can be read.
    InitZhantingSkin();
    CheckDeliveState();
    SendNotification(BUILDING_INIT);
}

void BuildingDetailProxy::InitZhantingSkin() {
    if (!Hall().GetSkinByProtoId(kFirstHallSkin))
        UnlockSkin(GetRow<PBuildingSkin>(kFirstHallSkin), UBuildingSkin::kInUse, /*redpoint=*/0);
}

void BuildingDetailProxy::CheckDeliveState() {
    // By position: a listener may unlock further skins.
    const auto& skins = Hall().BuildingSkins;
    for (size_t i = 0; i < skins.size(); ++i) {
        // Refers to the record itself, not to its slot in the vector, so it survives growth of the
        // list during the notification.
        UBuildingSkin& skin = *skins[i];
        // The end is an absolute time, so a delivery that ran out while the game was closed
        // completes at startup.
        if (skin.State == UBuildingSkin::kInDelivery && Util::NowUnixTime() >= skin.DeliveEndTime) {
            // Set before QuickDelive, so that its one announcement already covers the red point.
            skin.Redpoint = 1;
            QuickDelive(skin);
        }
    }
}

void BuildingDetailProxy::CheckUnlockBuildingSkin() {
    const int stars = Hall().GetStars();
    bool unlockedAny = false;
    for (const PBuildingSkin& row : Rows<PBuildingSkin>()) {
        const bool earned = Reaches(Hall().Level, row.unlock_require_level) || Reaches(stars, row.unlock_require_star);
        // Skips skins that have a record in whatever state, which makes repeated calls harmless.
        if (earned && !Hall().GetSkinByProtoId(row.id)) {
            UnlockSkin(row, UBuildingSkin::kForSale, /*redpoint=*/1);
            unlockedAny = true;
        }
    }
    // One save mark and one notification cover the whole batch, however many skins were unlocked.
    if (unlockedAny) {
        MarkSaveChanged();
        SendNotification(BUILDING_SKIN_UNLOCKED);
    }
}

// Expects a skin that is for sale; the state is left to the caller, and only the balance is
// checked here. Too little gold ends the call without a notification.
void BuildingDetailProxy::Buy(UBuildingSkin& buildingSkin) {
    const auto& row = GetRow<PBuildingSkin>(buildingSkin.ProtoId);
    if (Hall().Gold < row.cost_gold)
        return;
    Hall().AddCoin(-row.cost_gold);
    Order(buildingSkin, row);
    if (row.unlock_reward_star > 0)
        QuestManager::Instance().Validate(Quest::Condition::Earn_Star, 0, Hall().GetStars());
    AnnouncePurchase(buildingSkin, GOLD_CHANGED);
}

void BuildingDetailProxy::DiamondBuy(UBuildingSkin& buildingSkin) {
    const auto& row = GetRow<PBuildingSkin>(buildingSkin.ProtoId);
    if (Hall().diamond < row.spend_diamond)
        return;
    Hall().AddDiamond(-row.spend_diamond);
    Order(buildingSkin, row);
    AnnouncePurchase(buildingSkin, DIAMOND_CHANGED);
}

// The shared last step of a delivery that ran out, was hurried or came as a reward. DeliveEndTime
// keeps its old value, which no longer matters once the state has changed.
void BuildingDetailProxy::QuickDelive(UBuildingSkin& buildingSkin) {
    buildingSkin.State = UBuildingSkin::kOwned;
    AnnounceChange(buildingSkin);
}

void BuildingDetailProxy::ExchangeUnlock_Buy(const PBuildingSkin& pBuildingSkin) {
    // A locked skin first gets a record, so that the rest can treat it like one already for sale.
    // Going around Order is what leaves out the price and the stars.
    if (!Hall().GetSkinByProtoId(pBuildingSkin.id)) {
        UnlockSkin(pBuildingSkin, UBuildingSkin::kForSale, /*redpoint=*/1);
        SendNotification(BUILDING_SKIN_STATE_CHANGED, pBuildingSkin.id);
    }
    const auto skin = Hall().GetSkinByProtoId(pBuildingSkin.id);
    Log::Info("granting skin {} in state {}", skin->ProtoId, skin->State);
    // Owned skins need nothing, and one in use must be left alone, since QuickDelive would set it
    // back to owned.
    if (skin->State == UBuildingSkin::kForSale || skin->State == UBuildingSkin::kInDelivery)
        QuickDelive(*skin);
}

const PBuildingSkin* BuildingDetailProxy::SkinInUse(int buildingId) {
    for (const auto& skin : Hall().BuildingSkins) {
        if (skin->BuildingId == buildingId && skin->State == UBuildingSkin::kInUse)
            return FindRow<PBuildingSkin>(skin->ProtoId);
    }
    return nullptr;
}

void BuildingDetailProxy::Use(UBuildingSkin& buildingSkin) {
    if (buildingSkin.State != UBuildingSkin::kOwned)
        return;
    // Puts the previous skin back to owned first, which keeps at most one skin in use per
    // building. Skins of other buildings are untouched.
    for (const auto& other : Hall().BuildingSkins) {
        if (other->BuildingId == buildingSkin.BuildingId && other->State == UBuildingSkin::kInUse)
            other->State = UBuildingSkin::kOwned;
    }
    buildingSkin.State = UBuildingSkin::kInUse;
    AnnounceChange(buildingSkin);
    SendNotification(BUILDING_PUTON_SKIN, GetRow<PBuildingSkin>(buildingSkin.ProtoId).building);
    NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::UseBuildingSkin, 0);
}

void BuildingDetailProxy::FocusBuilding(const UBuildingSkin& buildingSkin) {
    const auto& buildings = ExhibitionCtrl::Instance().BuildingList;
    const auto found = std::ranges::find(buildings, buildingSkin.BuildingId, &ExhibitionBuildingCtrl::buildingId);
    const Ref<Node> piece = found != buildings.end() ? (*found)->GetNode().Child(0) : nullptr;
    if (!piece)
        return;
    Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    // Keeps the camera's own z, so the view slides across without changing depth.
    const Vec3 target(Vec2(piece->Position()), camera.GetNode().Position().z);
    StartRoutine(Util::MoveCamera(&camera, target, kFocusSeconds));
}

bool BuildingDetailProxy::HasRedpoint(std::optional<int> expand) const {
    // An empty expand accepts every building; otherwise the building's row must match it.
    return std::ranges::any_of(Hall().BuildingSkins, [expand](const auto& skin) {
        return skin->Redpoint > 0 && (!expand || GetRow<PBuilding>(skin->BuildingId).expand == *expand);
    });
}

void BuildingDetailProxy::ResetRedpoint(int protoId) {
    // A skin that is still locked has no record, so nothing is changed or announced.
    if (const auto skin = Hall().GetSkinByProtoId(protoId)) {
        skin->Redpoint = 0;
        AnnounceChange(*skin);
    }
}

} // namespace Quorvane

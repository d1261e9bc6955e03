/*
 * Runs the garden scene: once a day it renews the speed-up counters and rolls which bird sits in
 * each tree, and in between it passes notifications and taps to the slot concerned. Startup rolls
 * before it lists the slots, so their Init already shows the day's birds. When the day turns
 * during play, Update goes through the same DataInitial, and the slots follow by way of
 * VILLA_BIRD_STATE_CHANGED. The records in Hall().Villa decide what is present; the slots mirror
 * them, and the bonus totals in VillaLibProxy have to follow each change of bird.
 */
#include "garden/villa_lib_ctrl.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "garden/trees/tree_rows.h"
#include "garden/trees/villa_item_ctrl.h"
#include "garden/villa_lib_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"

namespace Quorvane {
namespace {

constexpr float kTapReach = 100;
constexpr int kPercent = 100;
constexpr const char* kTreeTag = "Tree";
constexpr const char* kPondTag = "FishPond";

int Today() {
    return DateTime::Now().DayOfYear();
}

/// A weighted pick, in which each bird in turn is taken when a draw over what is left falls within its weight.
std::shared_ptr<UVillaBird> PickByWeight(const std::vector<std::shared_ptr<UVillaBird>>& birds) {
    // With weights 30 and 70 the first draw is over 100 and takes the first bird at 30 or less.
    // Otherwise 70 is left, and a draw over 70 is sure to take the second. A bird without a row
    // counts as 0 in both loops.
    float left = 0;
    for (const auto& bird : birds) {
        if (const PVillaRuiniao* row = FindRow<PVillaRuiniao>(bird->Id))
            left += static_cast<float>(row->occurrence_weight);
    }
    for (const auto& bird : birds) {
        const PVillaRuiniao* row = FindRow<PVillaRuiniao>(bird->Id);
        const float weight = row ? static_cast<float>(row->occurrence_weight) : 0;
        if (Random::Range(0.0f, left) <= weight)
            return bird;
        left -= weight;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(VillaLibCtrl);

void VillaLibCtrl::OnCreate() {
    // Keeps the first frame's check from seeing a change of day; Startup makes its own call to
    // DataInitial.
    nowTime = Today();
}

void VillaLibCtrl::Startup() {
    // The model finishes growths from now on, wherever the player is.
    VillaLibProxy::Instance();
    DataInitial();
    SetupTrees();
}

void VillaLibCtrl::DataInitial() {
    UVilla& villa = Hall().Villa;
    // The saved day makes further calls on the same day do nothing, so a restart does not roll the
    // birds again.
    if (villa.LastLoginDay == Today())
        return;
    villa.LastLoginDay = Today();
    for (const auto& tree : villa.VillaTreeList) {
        // Only the counts of uses go back to zero; a running cool-down is left alone.
        for (const auto& times : tree->SpeedTimes)
            times->Times = 0;
    }
    BirdDataRoll();
    MarkSaveChanged();
}

void VillaLibCtrl::BirdDataRoll() {
    const int chance = ConfigInt(Const::KEY_VILLA_PROBABILITY_BIRD);
    // By index: a listener may plant a tree while the list is walked.
    auto& trees = Hall().Villa.VillaTreeList;
    for (size_t index = 0; index < trees.size(); ++index) {
        const std::shared_ptr<UVillaTree> tree = trees[index];
        const PVillaFairyTree* kind = FindRow<PVillaFairyTree>(tree->ProtoId);
        const std::vector<std::shared_ptr<UVillaBird>> birds = BirdsOf(tree->ProtoId);
        const Ref<VillaItemCtrl> slot = kind ? SlotOf(*kind) : nullptr;
        // The bird whose bonus this slot has counted, noted before the notification below lets the
        // slot change it.
        const std::shared_ptr<UVillaBird> shown = slot && slot->pVillaRuiniao ? slot->uBird : nullptr;
        // All are sent away before one is picked, which keeps at most one bird present in a tree.
        for (const auto& bird : birds)
            bird->State = UVillaBird::kAbsent;
        std::shared_ptr<UVillaBird> picked;
        // With a chance of 40, a draw of 40 still brings a bird and 41 does not.
        if (!birds.empty() && Random::Range(0, kPercent) <= chance)
            picked = PickByWeight(birds);
        if (picked) {
            picked->State = UVillaBird::kPresent;
            if (const PVillaRuiniao* row = FindRow<PVillaRuiniao>(picked->Id))
                EventTracking::OnGardenActionEvent(row->name, 0, "0", "0");
        }
        // The slot takes away the bonus of a bird that has gone without a successor; one replaced is taken here.
        if (shown && picked && picked != shown) {
            // If the old bird gave 2 and the new one gives 5 of the same kind, the total goes from
            // 2 to 0 here and to 5 when the slot counts the new bird. If the same bird is picked
            // again nothing is taken, because BirdAttribute will not add it a second time.
            VillaLibProxy::Instance().AddBirdAttri(slot->pVillaRuiniao->attribute_type,
                                                   -slot->pVillaRuiniao->attribute_count);
        }
        // Sent last, as the slot reads the new states and expects a replaced bird's bonus to be
        // gone already.
        if (kind)
            SendNotification(VILLA_BIRD_STATE_CHANGED, kind);
    }
    MarkSaveChanged();
}

void VillaLibCtrl::SetupTrees() {
    // Emptied first, so that a second call does not list a slot twice.
    TreeCtrlList.clear();
    for (const PVillaFairyTree& row : Rows<PVillaFairyTree>()) {
        const Ref<VillaItemCtrl> slot = GetNode().Find<VillaItemCtrl>("Slot_" + std::to_string(row.id));
        if (!slot) {
            Log::Warning("the garden has no slot for tree {}", row.id);
            continue;
        }
        // Must come before the slot is listed: SlotOf reads `pTree` of every slot in the list.
        slot->Init(row);
        TreeCtrlList.push_back(slot);
    }
}

Ref<VillaItemCtrl> VillaLibCtrl::SlotOf(const PVillaFairyTree& row) const {
    const auto slot =
        std::ranges::find_if(TreeCtrlList, [&](const auto& ctrl) { return ctrl && ctrl->pTree->id == row.id; });
    return slot == TreeCtrlList.end() ? nullptr : *slot;
}

void VillaLibCtrl::TreeInit(const PVillaFairyTree& row) {
    // The model comes first, then the bird, which has to be moved onto the new model before the
    // old one is destroyed.
    if (const Ref<VillaItemCtrl> slot = SlotOf(row))
        slot->UpdateTreeJades();
    UpdateBirdJades(row);
}

void VillaLibCtrl::UpdateBirdJades(const PVillaFairyTree& row) {
    if (const Ref<VillaItemCtrl> slot = SlotOf(row))
        slot->UpdateBirdJades();
}

void VillaLibCtrl::PlayUpEffect(const PVillaFairyTree& row) {
    if (const Ref<VillaItemCtrl> slot = SlotOf(row))
        slot->PlayUpEffect();
}

Ref<Node> VillaLibCtrl::FindBirdJades(const PVillaFairyTree& row) const {
    const Ref<VillaItemCtrl> slot = SlotOf(row);
    return slot ? slot->BirdJades() : nullptr;
}

bool VillaLibCtrl::GetTreeUnlockRedPoint() const {
    const int stars = Hall().GetStars();
    // Stars alone decide here; the price is left to the badge on the tree's label.
    return std::ranges::any_of(Rows<PVillaFairyTree>(),
                               [&](const auto& row) { return !TreeOf(row.id) && stars >= row.condition; });
}

bool VillaLibCtrl::GetTreeGrowRedPoint() const {
    return std::ranges::any_of(Hall().Villa.VillaTreeList,
                               [](const auto& tree) { return tree->Status == UVillaTree::kIdle; });
}

bool VillaLibCtrl::GetBirdRedPoint() const {
    // A new bird counts only while it sits in its tree.
    return std::ranges::any_of(Hall().Villa.VillaBirdList,
                               [](const auto& bird) { return bird->State == UVillaBird::kPresent && bird->New == 1; });
}

void VillaLibCtrl::OnClick() {
    EventTracking::OnGardenActionEvent("0", 2, "0", "0");
    UIManager::Instance().OpenWndBy(Wnd::VillaFishLevel);
}

void VillaLibCtrl::OnEnable() {
    // Taps and notifications are heard only while the component is enabled; OnDisable undoes both.
    Service<Input>().fingerTap.Add(this, &VillaLibCtrl::HandleFingerTap);
    ExNotify::Instance().RegisterNotify(
        {CAMERA_OPENED, VILLA_TREE_CHANGED, VILLA_BIRD_STATE_CHANGED, VILLA_TREE_UPEFFECT},
        &VillaLibCtrl::HandleNotification, this);
}

void VillaLibCtrl::OnDisable() {
    Service<Input>().fingerTap.Remove(this);
    ExNotify::Instance().UnRegisterNotify(this);
}

void VillaLibCtrl::Update() {
    // A cheap check for every frame against the day held in memory; DataInitial then compares with
    // the saved day.
    if (Today() == nowTime)
        return;
    Log::Info("跨天刷新");
    nowTime = Today();
    DataInitial();
}

void VillaLibCtrl::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == CAMERA_OPENED) {
        if (RTCamera::Find(RTCameraType::VillaLib))
            RTCamera::YieldToOpened(RTCameraType::VillaLib, args);
        return;
    }
    const PVillaFairyTree* row = args.Args.As<const PVillaFairyTree*>();
    if (!row)
        return;
    if (args.NotifyID == VILLA_TREE_CHANGED)
        TreeInit(*row);
    else if (args.NotifyID == VILLA_BIRD_STATE_CHANGED)
        UpdateBirdJades(*row);
    else if (args.NotifyID == VILLA_TREE_UPEFFECT)
        PlayUpEffect(*row);
}

void VillaLibCtrl::HandleFingerTap(const Finger& finger) {
    // Taps on the interface are not for the scene, and neither are those made while the garden's
    // camera is off.
    if (finger.overUi || !RTCamera::IsOn(RTCameraType::VillaLib))
        return;
    const Camera& camera = RTCamera::CameraOf(RTCameraType::VillaLib);
    // The ray is only cast for a tap inside the camera's picture.
    if (!Rect{Vec2(0), camera.PictureSize()}.Contains(finger.position))
        return;
    const std::optional<RayHit> hit = Physics::CastRay(camera.ScreenToRay(finger.position), kTapReach);
    if (!hit)
        return;
    // The tag and the slot component are looked for on the collider's own node, not on its
    // parents, so a tree's collider has to sit on the slot itself.
    Node& node = hit->collider->GetNode();
    if (node.Tag() == kPondTag)
        OnClick();
    else if (node.Tag() == kTreeTag)
        if (const Ref<VillaItemCtrl> slot = node.GetComponent<VillaItemCtrl>())
            slot->OnClick();
}

} // namespace Quorvane

#include "hall/coins/gift_drops.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/util/util.h"
#include "platform/animation/skeleton.h"
#include "rewards/gifts/special_gift_pick_obj_ctrl.h"
#include "rewards/records/gift_records.h"

namespace Quorvane {
namespace {

constexpr const char* kAnchorName = "AwardGift";
constexpr int kLandedOrder = 7; // Over the coins.

void Animate(Node& drop, GiftArrival arrival) {
    const Ref<Skeleton> skeleton = drop.FindInChildren<Skeleton>(Inactive::Include);
    if (!skeleton)
        return; // Its bundle is missing, which has been logged.
    int fall = 0;
    int idle = 1;
    if (const auto clips = drop.GetComponent<SpecialGiftPickObjCtrl>()) {
        clips->ChooseClips(skeleton->ClipCount());
        fall = clips->DropAniIndex;
        idle = clips->IdelAniIndex;
    }
    if (arrival == GiftArrival::Lying)
        return skeleton->Play(0, idle, Skeleton::Looping);
    skeleton->Play(0, fall, Skeleton::Once);
    skeleton->Queue(0, idle, Skeleton::Looping);
    skeleton->CallLater(skeleton->Duration(0), [skeleton, fall] { skeleton->SetSortingOrder(kLandedOrder + fall); });
}

} // namespace

Ref<Node> GiftAnchor(Node& table) {
    const Ref<Node> anchor = table.FindDescendant(kAnchorName);
    return anchor ? anchor : Node::Create(kAnchorName, &table);
}

std::vector<Ref<Node>> GiftDrops(const Node& table) {
    const Ref<Node> anchor = table.FindDescendant(kAnchorName);
    return anchor ? anchor->Children() : std::vector<Ref<Node>>();
}

std::string GiftTemplateName(const Node& drop) {
    return drop.Name().substr(0, drop.Name().find('('));
}

Ref<Node> NewGiftDrop(const PSpecialGift& gift, Node& table, Vec3 position, GiftArrival arrival) {
    const Ref<Node> drop =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, gift.prefab_name);
    Util::SetParent(drop, GiftAnchor(table));
    drop->SetPosition(position);
    Animate(*drop, arrival);
    return drop;
}

} // namespace Quorvane

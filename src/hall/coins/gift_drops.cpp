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
constexpr int kUsualFallClip = 0;
constexpr int kUsualIdleClip = 1;

/// The fall and idle clips that the drop chose for its look.
struct GiftClips {
    int fall = kUsualFallClip;
    int idle = kUsualIdleClip;
};

/// Nothing when the drop's bundle is missing, which has been logged.
Ref<Skeleton> LookOf(const Node& drop) {
    return drop.FindInChildren<Skeleton>(Inactive::Include);
}

GiftClips ChooseClips(const Node& drop, const Skeleton& skeleton) {
    const Ref<SpecialGiftPickObjCtrl> clips = drop.GetComponent<SpecialGiftPickObjCtrl>();
    if (!clips)
        return {};
    clips->ChooseClips(skeleton.ClipCount());
    return {clips->DropAniIndex, clips->IdelAniIndex};
}

Ref<Node> NewGiftDrop(const PSpecialGift& gift, Node& table, Vec3 position) {
    const Ref<Node> drop =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, gift.prefab_name);
    Util::SetParent(drop, GiftAnchor(table));
    drop->SetPosition(position);
    return drop;
}

Routine PlayGiftAnim(Ref<Node> drop) {
    const Ref<Skeleton> skeleton = LookOf(*drop);
    if (!skeleton)
        co_return;
    const GiftClips clips = ChooseClips(*drop, *skeleton);
    skeleton->Play(0, clips.fall, Skeleton::Once);
    // The first clip of the list times the fall, whichever look the drop has.
    co_await Seconds(skeleton->Duration(kUsualFallClip));
    if (!skeleton)
        co_return; // Picked up while it fell.
    skeleton->Queue(0, clips.idle, Skeleton::Looping);
    skeleton->SetSortingOrder(kLandedOrder + clips.fall);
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

Ref<Node> LayGiftDrop(const PSpecialGift& gift, Node& table, Vec3 position) {
    const Ref<Node> drop = NewGiftDrop(gift, table, position);
    if (const Ref<Skeleton> skeleton = LookOf(*drop))
        skeleton->Play(0, ChooseClips(*drop, *skeleton).idle, Skeleton::Looping);
    return drop;
}

Ref<Node> DropGift(const PSpecialGift& gift, Node& table, Component& dropper) {
    // A dropper that has gone can start no routine, and its drop would neither fall nor idle.
    if (!dropper.GetNode().IsActiveInScene())
        return LayGiftDrop(gift, table, dropper.GetNode().Position());
    const Ref<Node> drop = NewGiftDrop(gift, table, dropper.GetNode().Position());
    dropper.StartRoutine(PlayGiftAnim(drop));
    return drop;
}

} // namespace Quorvane

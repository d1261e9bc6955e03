/*
 * Builds the list of festival buttons and gathers the festivals' drops in the hall.
 * CLICK_SPECIAL_GIFT names the drop that was touched; PickupSpecialGift then finds the drops
 * around it, adds them up by festival, sends an icon from each towards its festival's button and
 * removes them. The sums go to GiftsInFlight, which credits them apart from the icons' own tweens.
 * Init can run again at any time, as it empties the list before filling it.
 */
#include "rewards/gifts/special_gift_ctrl.h"

#include "foundation/bases/component_singleton.h"
#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/coins/coins.h"
#include "hall/coins/gift_drops.h"
#include "hall/coins/gold_in_flight.h"
#include "hall/exhibition_proxy.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/scroll_view.h"
#include "rewards/gifts/special_gift_button.h"
#include "rewards/gifts/special_gift_pick_obj_ctrl.h"

namespace Quorvane {
namespace {

constexpr float kPickUpRadius = 1;
constexpr std::size_t kMostDropsAtOnce = 100;
constexpr int kPickUpTrack = 3;
constexpr int kUsualPickUpClip = 2;

/// Credits collected drops when their icons arrive, whatever becomes of the window that the icons fly on.
class GiftsInFlight final : public ProxyBase<GiftsInFlight> {
public:
    /// When no icon flies, there is nothing to wait for.
    void Launch(const PSpecialGift& gift, int amount, bool iconsFly) {
        // The row is captured by reference, so it must outlive the flight; table rows are passed
        // here.
        Action credit = [&gift, amount] { ExhibitionProxy::Instance().PickupGift(amount, gift); };
        if (iconsFly)
            flights_.Launch(*this, std::move(credit));
        else
            credit();
    }

private:
    // An app can be killed while it is paused, so a pause lands the pending credits instead of
    // waiting for the icons.
    void Ready() override { ExNotify::Instance().RegisterNotify(APPLICATION_PAUSE, &GiftsInFlight::LandAll, this); }
    void LandAll(const NotifyArgs&) { flights_.LandAll(); }

    GoldInFlight flights_;
};

const PSpecialGift* FestivalOf(const Node& drop) {
    const auto& festivals = TableManager::Instance().GetPSpecialGiftData();
    // A drop carries no festival id, so its template's name is matched with prefab_name. A drop
    // without a match is left where it is.
    const auto found = std::ranges::find(festivals, GiftTemplateName(drop), &PSpecialGift::prefab_name);
    return found == festivals.end() ? nullptr : &*found;
}

} // namespace

REGISTER_COMPONENT(UI_SpecialGiftCtrl);

void UI_SpecialGiftCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify(CLICK_SPECIAL_GIFT, &UI_SpecialGiftCtrl::HandleNotification, this);
}

void UI_SpecialGiftCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_SpecialGiftCtrl::Init() {
    // An empty list would stop the taps that are meant for the hall behind it.
    const Ref<ScrollView> list = GetNode().Find<ScrollView>("m_ScrollView");
    list->SetActive(!Hall().PSpecialGiftDate.empty());
    Node& content = list->content->GetNode();
    content.DestroyChildren();
    // A copy, because filling a button ends its festival if the time is up.
    for (const auto& record : std::vector(Hall().PSpecialGiftDate)) {
        const PSpecialGift* gift = TableManager::Instance().GetPSpecialGiftByKey(record->key);
        // The copied list can hold a festival that has left the hall's records by the time its
        // turn comes, or a key without a table row.
        if (!gift || !Hall().GetGiftDate(record->key))
            continue;
        const Ref<Node> button = ShowCopy(*GetNode().Find("m_SpecialGiftBtn"), content);
        // FlyIcon looks for this tag; a festival without a tagged node gets no flying icons.
        button->SetTag(gift->anim_tag);
        button->GetComponent<UI_SpecialGiftBtn>()->UpdateGiftNum(*gift);
    }
}

void UI_SpecialGiftCtrl::HandleNotification(const NotifyArgs& args) {
    // Without a second argument the pickup does not count as the player's tap.
    PickupSpecialGift(args.Args[0].As<Ref<Node>>(), args.Args[1].As<bool>().value_or(false));
}

void UI_SpecialGiftCtrl::PickupSpecialGift(Ref<Node> hitTrans, bool click) {
    if (!hitTrans)
        return;
    auto colliders = Physics2D::OverlapCircle(hitTrans->Position(), kPickUpRadius, Const::LAYER_SPECIALGIFT);
    // With 150 drops in range, 100 are collected now and the other 50 stay for a later touch.
    colliders.resize(std::min(colliders.size(), kMostDropsAtOnce));
    if (colliders.empty())
        return;

    // A festival whose icons have no button to fly to is credited at once, whatever the others' icons do.
    struct Collected {
        const PSpecialGift* gift;
        int amount = 0;
        bool iconsFly = false;
    };
    std::vector<Collected> collected;
    int total = 0;
    for (const auto& collider : colliders) {
        const Ref<Node> drop = collider->GetNode().Parent();
        const PSpecialGift* gift = FestivalOf(*drop);
        if (!gift)
            continue;
        const auto known = std::ranges::find(collected, gift, &Collected::gift);
        // The reference is good only for this pass of the loop, because a later emplace_back may
        // move the vector's elements.
        Collected& festival = known != collected.end() ? *known : collected.emplace_back(Collected{gift});
        // Two drops worth 5 of one festival and one worth 3 of another give the amounts 10 and 3,
        // and a total of 13.
        festival.amount += gift->value;
        total += gift->value;

        // The |= calls FlyIcon for each drop, where a short-circuiting || would stop after the
        // first icon. It must come before Destroy, since it reads the drop's position and
        // components.
        festival.iconsFly |= FlyIcon(*drop, *gift);
        // It lingers until the frame ends, and must not be collected a second time meanwhile.
        collider->SetEnabled(false);
        drop->Destroy();
    }
    // One launch for each festival, however many icons it has in the air, so its sum is credited
    // in one piece.
    for (const auto& [gift, amount, iconsFly] : collected)
        GiftsInFlight::Instance().Launch(*gift, amount, iconsFly);

    if (click) {
        // The tip shows a single figure, the total over all festivals collected.
        SendNotification(TIP_CLICK_GOLD, ArgList{ToText(total), hitTrans});
        PostSound("Play_ShiQuJinBi");
    }
}

bool UI_SpecialGiftCtrl::FlyIcon(const Node& drop, const PSpecialGift& gift) {
    const Ref<Node> button = Node::FindByTag(gift.anim_tag);
    if (!button)
        return false;
    const Ref<Node> IconImgRoot = GetNode().Find("IconImgRoot");
    // Each festival has its own template under IconImgRoot: id 7 needs a child named IconImg_7.
    const Ref<Node> icon = ShowCopy(*IconImgRoot->Find(Format("IconImg_{0}", gift.id)), IconImgRoot);
    PinOverHall(*icon, drop.Position());

    const Ref<SpecialGiftPickObjCtrl> clips = drop.GetComponent<SpecialGiftPickObjCtrl>();
    const Ref<Skeleton> skeleton = icon->GetComponent<Skeleton>();
    // The clip is played only if the skeleton has it: with two clips, 0 and 1, the usual clip 2 is
    // passed over and the icon flies without it.
    if (const int clip = clips ? clips->PickUpAniIndex : kUsualPickUpClip; clip < skeleton->ClipCount())
        skeleton->Play(kPickUpTrack, clip, Skeleton::Once);
    // The callback holds the icon and not this component. It only clears the icon away; the credit
    // does not hang on it.
    Tween::Move(icon, button->Position(), kCoinFlightSeconds).SetEase(Ease::Linear).OnComplete([icon] {
        icon->Destroy();
    });
    return true;
}

} // namespace Quorvane

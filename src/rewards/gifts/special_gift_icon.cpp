/*
 * Plays a bonus that gives the player some currency of a festival picked at random. Init resets
 * the panel, shows the present balance and starts PlayBonus, which runs on as a coroutine: it
 * plays one clip, flies the animation to the balance, credits the gift, shows the new figure and
 * hides the panel.
 */
#include "rewards/gifts/special_gift_icon.h"

#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_data.h"
#include "foundation/util/util.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

constexpr float kFlightSeconds = 2;
constexpr float kSpeedInFlight = 0.5f;
constexpr float kScaleOnArrival = 0.3f;
constexpr float kSecondsBeforeHiding = 1;
constexpr const char* kIconPath = "Image/m_SmallIcon";

} // namespace

REGISTER_COMPONENT(UI_SpecialGiftIcon);

void UI_SpecialGiftIcon::Init() {
    // The random pick below needs at least one festival.
    if (Hall().PSpecialGiftDate.empty())
        return;
    const PSpecialGift& gift = GetRow<PSpecialGift>(Random::Pick(Hall().PSpecialGiftDate)->key);

    // The panel serves every stone of a visit, so what the last bonus left is cleared away.
    const Ref<Node> m_Anim = GetNode().Find("m_Anim");
    // The old routine is stopped before its animation is destroyed, since it would otherwise go on
    // to use that skeleton.
    StopAllRoutines();
    m_Anim->DestroyChildren();
    m_Anim->SetLocalScale(1);
    m_Anim->SetPosition(Vec3(0));
    m_Anim->SetActive(true);
    ShowFestivalSprite(GetNode().Find<Image>(kIconPath), gift.small_icon);
    ShowBalance(gift);
    // The coroutine outlives this call, so it gets a pointer to the table row and not to anything
    // local.
    StartRoutine(PlayBonus(&gift));
}

Routine UI_SpecialGiftIcon::PlayBonus(const PSpecialGift* gift) {
    const Ref<Node> animation = NewFestivalAnimation(Format("Anim_CutStone_TC_{0}", gift->id));
    if (!animation)
        co_return;
    const Ref<Node> m_Anim = GetNode().Find("m_Anim");
    Util::SetParent(animation, m_Anim);
    const Ref<Skeleton> skeleton = animation->GetComponent<Skeleton>();
    PostSound("Play_BingGunChu");
    const int clip = Random::Range(0, skeleton->ClipCount());
    skeleton->Play(0, clip, Skeleton::Once);
    co_await Seconds(skeleton->Duration(clip));

    // Slowed only now, because the wait above lasts for the clip's full duration.
    skeleton->speed = kSpeedInFlight;
    PostSound("Play_BingGunFei");
    // Fly only starts the tweens and returns; the wait of the same 2 seconds keeps the credit in
    // step with the arrival.
    Fly(m_Anim);
    co_await Seconds(kFlightSeconds);

    m_Anim->SetActive(false);
    ExhibitionProxy::Instance().PickupGift(ConfigInt(Const::KEY_SPECIAL_GIFT_COUNT), *gift);
    // Until here the panel showed the balance from before the bonus, so the figure changes as the
    // animation arrives.
    ShowBalance(*gift);
    CelebrateCollection(GetNode().Find<Image>(kIconPath));
    co_await Seconds(kSecondsBeforeHiding);
    SetActive(false);
}

void UI_SpecialGiftIcon::Fly(Ref<Node> m_Anim) {
    std::vector<Vec3> points;
    // The positions are read once, at the start, so the path does not follow points that move
    // during the flight.
    for (const Ref<Node>& point : animLinePos)
        points.push_back(point->Position());
    Tween::MoveAlong(m_Anim, std::move(points), kFlightSeconds).SetEase(Ease::InBack);
    // The same duration and easing as the move make the scale reach 0.3 just as the path ends.
    Tween::Scale(m_Anim, kScaleOnArrival, kFlightSeconds).SetEase(Ease::InBack);
}

void UI_SpecialGiftIcon::ShowBalance(const PSpecialGift& gift) {
    GetNode().Find<Text>("Image/m_GiftNum")->SetText(ToText(Hall().GetSpecialGiftNum(gift)));
}

} // namespace Quorvane

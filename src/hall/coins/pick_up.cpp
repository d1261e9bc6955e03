// How coins leave the hall's floors: into the player's purse, or into a thief's.

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/sound/sound_manager.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr float kPickUpRadius = 1;
constexpr float kTheftRadius = 2;
// Coins beyond this number keep their colliders and stay on the floor: of 130 in reach, 100 are
// taken and 30 wait for the next pick-up.
constexpr size_t kMostCoinsAtOnce = 100;
constexpr int kFlyingOrder = 100;
constexpr float kUnseenCoinSeconds = 1.2f;
// A stolen coin stays this long at the thief after its flight, while one bound for the header goes
// as it arrives.
constexpr float kStolenCoinSeconds = 0.1f;

/// The colliders of the coins. Each is on a child of its coin.
std::vector<Ref<Collider2D>> CoinsAround(const Node& centre, float radius) {
    std::vector<Ref<Collider2D>> coins = Physics2D::OverlapCircle(centre.Position(), radius, Const::LAYER_GOLD);
    coins.resize(std::min(coins.size(), kMostCoinsAtOnce));
    return coins;
}

/// With its collider off, no later pick-up or theft finds it.
void FlyAway(Collider2D& collider, Vec3 target, Ease ease, float lingerSeconds) {
    collider.SetEnabled(false);
    const Ref<Node> coin = collider.GetNode().Parent();
    // This has to come before the new tween is made, or it would end that one as well.
    Tween::KillAllOf(coin); // It may still be on its way to the floor.
    Tween::Move(coin, target, kCoinFlightSeconds).SetEase(ease).OnComplete([=] { coin->Destroy(lingerSeconds); });
}

// Added once to a whole pick-up, however many coins it takes.
int BirdBonus() {
    return VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kCoinGold);
}

} // namespace

int ExhibitionCtrl::WorthOfCoins(int count) const {
    // With a fee of 10, five coins are worth 50, or 150 while the triple buff runs. The buff is
    // looked up at each call.
    return CoinMultiplier() * feePerCoin * count;
}

void ExhibitionCtrl::PickupGold(Ref<Node> hitTrans, bool click) {
    if (!hitTrans)
        return;
    const std::vector<Ref<Collider2D>> coins = CoinsAround(*hitTrans, kPickUpRadius);
    const int count = static_cast<int>(coins.size());
    // An empty floor ends here, before the tip, the quest count and the sound.
    if (count == 0)
        return;

    // The header is looked for only while the hall's camera is on. Without a counter there is
    // nowhere to fly to.
    const std::optional<Vec3> counter =
        RTCamera::IsOn(RTCameraType::Exhibition) ? HeaderPointInHall(Const::TAG_HEADER_GOLD) : std::nullopt;
    if (!counter) {
        // Unseen coins are paid for at once. Being inactive, they are passed over by IsStillLying
        // if the floors are saved before they are destroyed.
        for (const Ref<Collider2D>& collider : coins) {
            collider->GetNode().Parent()->SetActive(false);
            collider->GetNode().Parent()->Destroy(kUnseenCoinSeconds);
        }
        return ExhibitionProxy::Instance().PickupGold(WorthOfCoins(count));
    }

    if (click) {
        SendNotification(TIP_CLICK_GOLD, ArgList{std::to_string(BirdBonus() + WorthOfCoins(count)), hitTrans});
        // A tap counts as one pick-up for quests and missions, whatever the number of coins.
        QuestManager::Instance().Validate(Quest::Condition::PickupGold, 1, 0);
        NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::PickUpGold, 1);
    }
    for (const Ref<Collider2D>& collider : coins) {
        // Lifts the coin over the others that still lie on the floor.
        collider->GetComponent<SpriteRenderer>()->sortingOrder = kFlyingOrder;
        FlyAway(*collider, *counter, Ease::Linear, 0);
    }
    PostSound("Play_ShiQuJinBi");
    // The credit waits as long as the coins' tween lasts, so that the purse grows as they arrive.
    // It needs just the count, since the coins themselves may be gone by then. A pause brings it
    // forward through StoreFloors.
    goldInFlight_.Launch(*this, [this, count] {
        ExhibitionProxy::Instance().PickupGold(BirdBonus() + WorthOfCoins(count));
        PostSound("Play_JinBiDaoZhang");
    });
}

int ExhibitionCtrl::StealGold(Ref<Node> thief, int stealCount) {
    std::vector<Ref<Collider2D>> coins = CoinsAround(*thief, kTheftRadius);
    // The overlap query has its own order, so the shuffle makes the theft a random choice among
    // the coins in reach.
    Random::Shuffle(coins);
    // A thief who wants 5 where 3 lie gets 3, and a negative wish takes none.
    const int count = std::clamp(stealCount, 0, static_cast<int>(coins.size()));
    for (int i = 0; i < count; ++i)
        FlyAway(*coins[i], thief->Position(), Ease::InSine, kStolenCoinSeconds);
    // The coins had not been credited to the player yet, so nothing is taken from the purse here.
    return WorthOfCoins(count);
}

} // namespace Quorvane

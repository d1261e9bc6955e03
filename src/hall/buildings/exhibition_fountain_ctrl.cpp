/*
 * Fills the fountain with gold over time, and pays it out when a full one is collected. The
 * running total is a float kept here; the save gets it as a whole number on a pause, and zero on
 * collection. Init loads the stars, rates and saved gold, adds what was produced while the player
 * was away, and only then listens for notifications. Stars set both the pace and the capacity, so
 * a change in them moves the point at which the fountain is full.
 */
#include "hall/buildings/exhibition_fountain_ctrl.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/util/util.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionFountainCtrl);

namespace {

constexpr int kSecondsInMinute = 60;
constexpr float kLingerSeconds = 0.1f;

// For show only: the gold itself is granted in PlayFlyGoldAnim. The callback holds the node, which
// is destroyed shortly after it lands.
void FlyCoins(Vec3 start, Vec3 target) {
    const Ref<Node> coins =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, "FountainGold");
    coins->SetPosition(start);
    for (const Ref<Animator>& coin : coins->FindAllInChildren<Animator>())
        coin->Play("Gold", Random::Value());
    Tween::Move(coins, target, kCoinFlightSeconds).SetEase(Ease::Linear).OnComplete([coins] {
        coins->Destroy(kLingerSeconds);
    });
}

} // namespace

void ExhibitionFountainCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ExhibitionFountainCtrl::Init() {
    totalProduceGold = static_cast<float>(Hall().fountainProduceGold);
    totalStar = static_cast<float>(Hall().GetStars());
    produceMaxGoldPerStar = static_cast<float>(ConfigInt(Const::KEY_FOUNTAIN_PRODUCE_MAX_GOLD));
    produceSpeedMPerStar = static_cast<float>(ConfigInt(Const::KEY_FOUNTAIN_PRODUCE_GOLD_SPEED_PER_STAR));
    FindSkin();
    GoldSprite->SetActive(fountainSkin != nullptr);
    // Needs the stars, both rates and the saved gold, so it must follow the assignments above.
    CalcOfflineGoldIncome();

    // Not sooner: a pause before this point would store an empty fountain over the saved one.
    ExNotify::Instance().RegisterNotify(
        {TABLE_JADE_CHANGED, STAR_CHANGED, BUILDING_SKIN_STATE_CHANGED, APPLICATION_PAUSE, APPLICATION_RESUME},
        &ExhibitionFountainCtrl::HandleNotification, this);
}

void ExhibitionFountainCtrl::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case BUILDING_SKIN_STATE_CHANGED:
        FindSkin();
        break;
    case APPLICATION_PAUSE:
        // Collected gold has already left totalProduceGold, so storing that total would not cover
        // coins still in flight. They are dealt with first.
        goldInFlight_.LandAll();
        Hall().fountainProduceGold = TruncatedInt(totalProduceGold);
        break;
    case APPLICATION_RESUME:
        CalcOfflineGoldIncome();
        break;
    // Both remaining notifications, for jade and for stars, lead to a fresh reading of the stars.
    default:
        totalStar = static_cast<float>(Hall().GetStars());
    }
}

void ExhibitionFountainCtrl::FindSkin() {
    const auto& skins = Hall().BuildingSkins;
    const auto inUse = std::ranges::find_if(skins, [](const auto& skin) {
        return skin->BuildingId == FOUNTAIN_BUILDING_ID && skin->State == UBuildingSkin::kInUse;
    });
    fountainSkin = inUse != skins.end() ? *inUse : nullptr;
}

// With 30 stars and a speed of 2, the fountain makes 60 gold a minute, so a frame of half a second
// adds 0.5. Production stops once it is full. Before Init, total and capacity are both zero, so
// nothing is produced, and without a skin the pile stays hidden.
void ExhibitionFountainCtrl::Update() {
    const bool full = IsFull();
    if (!full)
        totalProduceGold += totalStar * (Time::Delta() * produceSpeedMPerStar / kSecondsInMinute);
    GoldSprite->SetActive(full && fountainSkin);
}

void ExhibitionFountainCtrl::CalcOfflineGoldIncome() {
    // Below 1 there is no time of leaving to count from, and nothing is added.
    const std::int64_t leftAt = UserManager::Instance().LastOfflineTime;
    if (leftAt < 1)
        return;
    // The clock may have been set back.
    const std::int64_t minutes = std::max<std::int64_t>(0, (Util::NowUnixTime() - leftAt) / kSecondsInMinute);
    // Whole minutes count: 150 seconds away are 2 minutes, which at 30 stars and a speed of 2 make
    // 120 gold. The sum is then capped at the capacity.
    const float produced = totalStar * (produceSpeedMPerStar * static_cast<float>(minutes));
    totalProduceGold = std::min(Capacity(), totalProduceGold + produced);
}

void ExhibitionFountainCtrl::CollectGold() {
    if (!IsFull())
        return;
    // Or a game that ends without a pause would find the same gold in the fountain again.
    Hall().fountainProduceGold = 0;
    // The total is emptied before the coins fly, so with a capacity above zero a second tap finds
    // the fountain not full and pays nothing.
    PlayFlyGoldAnim(TruncatedInt(std::exchange(totalProduceGold, 0)));
    PostSound("Play_ShiQuJinBi");
}

void ExhibitionFountainCtrl::PlayFlyGoldAnim(int added) {
    Node& pile = GoldSprite->GetNode();
    SendNotification(TIP_CLICK_GOLD, ArgList{std::to_string(added), &pile});
    // Without a point for the counter no coins are drawn, but the gold is still launched below and
    // granted by its callback.
    if (const std::optional<Vec3> counter = HeaderPointInHall(Const::TAG_HEADER_GOLD))
        FlyCoins(pile.Position(), *counter);
    goldInFlight_.Launch(*this, [added] {
        ExhibitionProxy::Instance().AdvAddCoin(added);
        PostSound("Play_QiePingJinBi");
    });
}

} // namespace Quorvane

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "garden/records/garden_records.h"

namespace Quorvane {

struct NotifyArgs;

/// A price: so much of one currency item.
struct MoneyInfo {
    int MoneyType = 0; ///< The currency's item id.
    int Counts = 0;
};

/// What a time away is worth: its ticks, and how many of them were tripled.
struct OfflineTicks {
    std::int64_t ticks = 0;
    std::int64_t tripleTicks = 0;
};

/// Takes `away` seconds off the garden's feeding and triple periods, and counts the ticks that fell into them.
/// A period that ended while away counts its last part tick as a whole one.
OfflineTicks CountOfflineTicks(UVilla& villa, float tick, float away);

/// Reads "currency+amount".
MoneyInfo ParseMoneyInfo(std::string_view entry);

/// The koi pond: it owns the koi, turns fish food into a feeding period in which every koi yields essence at each tick,
/// counts the time the game was away, and puts the koi models into the pond while the player is in the garden.
class FishPondCtrl final : public SingletonForMono<FishPondCtrl> {
public:
    static constexpr int kFeedPointCount = 5;
    /// Where koi appear and food falls, in the world. The pond's water holds them with room to spare.
    static constexpr std::array<Vec3, kFeedPointCount> kFeedPoints{
        Vec3(201.4f, 0, -5), Vec3(200.2f, 0, -1.1f), Vec3(200.8f, 0, 3.2f), Vec3(203.2f, 0, 5), Vec3(201.1f, 0, 8.44f),
    };

    void Startup() override;
    /// Credits the essence of the time away.
    void CheckOfflineIncom();
    /// The essence that one tick yields, without the triple.
    int GetProduceEssenceCount() const;
    void FeedFish();

    std::vector<std::shared_ptr<FishInfo>>& GetFishInfos();
    int GetFishCounts();
    /// Puts a koi model of that kind into the pond.
    void NewFish(int id);
    /// Stores a koi that has been bought or levelled; a new kind also swims in at once.
    void ChangeFishinfo(std::shared_ptr<FishInfo> info);

    int GetFeedFishTripleNum() const;
    /// What the player holds of a currency item. Paid by video is always enough; fish food is not a currency.
    int CurrencyMoneyCount(int type) const;

    int GetFishFoodCapacity(int level);
    int FishFoodCapacity();
    int FishFoodCapacityMaxLevel();
    MoneyInfo FishFoodCapacityLvUpCost(int level);

    bool GetTaskRedPoint() const;
    bool GetCapacityRedpoint();
    bool GetFishFoodRedPoint();

    // The configuration, read on first use. A value that reads as 0 is read again the next time.
    float FeedFishAddEssenceTime();
    float FeedFishEssenceTime();
    int FeedFishFoodCount();
    int FeedFishTripleNum();
    int FeedFishTripleTime();
    int VillaTaskAResreshNum();
    int VillaTaskAdAddFishFoodNum();
    int VillaTaskAdAddFishFoods();

    Ref<Node> Root;
    Ref<Node> FishRoot;
    Ref<Node> Tower;
    Vec3 EatPoistion{0};
    bool isEnterFishPond = false; ///< Whether the player is in the garden.
    bool isInit = false;
    std::array<Vec3, kFeedPointCount> feedFishPosList = kFeedPoints;

    COMPONENT_FIELDS(Component, Root, FishRoot, Tower)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnNotify(const NotifyArgs& args);

    void Produce(float seconds);
    void EnterPond();
    void LeavePond();
    Routine OnFishFoodDisappear();
    Vec3 RandomFeedPoint();
    void ReadCapacities();
    UVilla& Villa() const;

    float m_FeedFishAddEssenceTime = 0;
    float m_FeedFishEssenceTime = 0;
    int m_FeedFishFoodCount = 0;
    int m_FeedFishTripleNum = 0;
    int m_FeedFishTripleTime = 0;
    int m_VillaTaskAResreshNum = 0;
    int m_VillaTaskAdAddFishFoodNum = 0;
    int m_VillaTaskAdAddFishFoods = 0;
    std::vector<int> m_FishFoodCapacity;
    int m_FishFoodCapacityMaxLevel = 0;
    std::vector<MoneyInfo> m_FishFoodCapacityLvUpCost;
};

} // namespace Quorvane

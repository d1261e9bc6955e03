#include "garden/pond/fish_pond_ctrl.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// A value that reads as 0 is not kept, so that it is read again at the next use.
template <class T>
T CachedConfig(T& cache, std::string_view key) {
    if (cache == 0) {
        if constexpr (std::is_same_v<T, float>)
            cache = ConfigFloat(key);
        else
            cache = ConfigInt(key);
    }
    return cache;
}

} // namespace

REGISTER_COMPONENT(FishPondCtrl);

MoneyInfo ParseMoneyInfo(std::string_view entry) {
    const std::vector<std::string> parts = Split(entry, '+');
    return {ParseInt(parts.at(0)), ParseInt(parts.at(1))};
}

void FishPondCtrl::Startup() {
    // UNBUILT
}

void FishPondCtrl::CheckOfflineIncom() {
    // UNBUILT
}

int FishPondCtrl::GetProduceEssenceCount() const {
    return {}; // UNBUILT
}

void FishPondCtrl::FeedFish() {
    // UNBUILT
}

std::vector<std::shared_ptr<FishInfo>>& FishPondCtrl::GetFishInfos() {
    return Villa().FishInfoList; // UNBUILT
}

int FishPondCtrl::GetFishCounts() {
    return {}; // UNBUILT
}

void FishPondCtrl::NewFish(int /*id*/) {
    // UNBUILT
}

void FishPondCtrl::ChangeFishinfo(std::shared_ptr<FishInfo> /*info*/) {
    // UNBUILT
}

int FishPondCtrl::GetFeedFishTripleNum() const {
    return {}; // UNBUILT
}

int FishPondCtrl::CurrencyMoneyCount(int /*type*/) const {
    return {}; // UNBUILT
}

int FishPondCtrl::GetFishFoodCapacity(int level) {
    ReadCapacities();
    return m_FishFoodCapacity.at(level);
}

int FishPondCtrl::FishFoodCapacity() {
    return GetFishFoodCapacity(Villa().FishFoodCapacityLevel);
}

int FishPondCtrl::FishFoodCapacityMaxLevel() {
    if (m_FishFoodCapacityMaxLevel == 0) {
        ReadCapacities();
        m_FishFoodCapacityMaxLevel = int(m_FishFoodCapacity.size());
    }
    return m_FishFoodCapacityMaxLevel;
}

MoneyInfo FishPondCtrl::FishFoodCapacityLvUpCost(int level) {
    if (m_FishFoodCapacityLvUpCost.empty()) {
        for (const std::string& entry :
             Split(Util::GetPConfigByKey(Const::KEY_VILLFISH_FISHFOOD_CAPACTITY_LEVELUP_COST), ','))
            m_FishFoodCapacityLvUpCost.push_back(ParseMoneyInfo(entry));
    }
    return m_FishFoodCapacityLvUpCost.at(level);
}

bool FishPondCtrl::GetTaskRedPoint() const {
    return {}; // UNBUILT
}

bool FishPondCtrl::GetCapacityRedpoint() {
    return {}; // UNBUILT
}

bool FishPondCtrl::GetFishFoodRedPoint() {
    return {}; // UNBUILT
}

float FishPondCtrl::FeedFishAddEssenceTime() {
    return CachedConfig(m_FeedFishAddEssenceTime, Const::KEY_VILLATREE_FEEDFISH_ADD_ESSENCE_TIME);
}

float FishPondCtrl::FeedFishEssenceTime() {
    return CachedConfig(m_FeedFishEssenceTime, Const::KEY_VILLATREE_FEEDFISH_ESSENCE_TIME);
}

int FishPondCtrl::FeedFishFoodCount() {
    return CachedConfig(m_FeedFishFoodCount, Const::KEY_VILLATREE_FEEDFISH_FOOD_COUNT);
}

int FishPondCtrl::FeedFishTripleNum() {
    return CachedConfig(m_FeedFishTripleNum, Const::KEY_VILLATREE_FEEDFISH_TRIPLE_NUMBER);
}

int FishPondCtrl::FeedFishTripleTime() {
    return CachedConfig(m_FeedFishTripleTime, Const::KEY_VILLATREE_FEEDFISH_TRIPLE_TIME);
}

int FishPondCtrl::VillaTaskAResreshNum() {
    return CachedConfig(m_VillaTaskAResreshNum, Const::KEY_VILLA_TASK_AD_REFRESH_NUM);
}

int FishPondCtrl::VillaTaskAdAddFishFoodNum() {
    return CachedConfig(m_VillaTaskAdAddFishFoodNum, Const::KEY_VILLA_TASK_AD_ADD_FISHFOOD_NUM);
}

int FishPondCtrl::VillaTaskAdAddFishFoods() {
    return CachedConfig(m_VillaTaskAdAddFishFoods, Const::KEY_VILLA_TASK_AD_ADD_FISHFOODS);
}

void FishPondCtrl::OnCreate() {
    // UNBUILT
}

void FishPondCtrl::OnDestroy() {
    SingletonForMono::OnDestory(); // UNBUILT
}

void FishPondCtrl::Update() {
    // UNBUILT
}

void FishPondCtrl::OnNotify(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void FishPondCtrl::Produce(float /*seconds*/) {
    // UNBUILT
}

void FishPondCtrl::EnterPond() {
    // UNBUILT
}

void FishPondCtrl::LeavePond() {
    // UNBUILT
}

Routine FishPondCtrl::OnFishFoodDisappear() {
    co_return; // UNBUILT
}

Vec3 FishPondCtrl::RandomFeedPoint() {
    return {}; // UNBUILT
}

void FishPondCtrl::ReadCapacities() {
    if (m_FishFoodCapacity.empty())
        m_FishFoodCapacity = ParseInts(Util::GetPConfigByKey(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY), ',');
}

UVilla& FishPondCtrl::Villa() const {
    return Hall().Villa; // UNBUILT
}

} // namespace Quorvane

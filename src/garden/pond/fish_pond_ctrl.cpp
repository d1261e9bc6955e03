/*
 * Runs the koi pond: its essence income, its feeding and its koi in the scene. FeedFish spends
 * food and opens or extends a timed period in the saved villa record; while it lasts, Produce pays
 * essence tick by tick from Update, and CheckOfflineIncom settles time spent away, at Startup and
 * on resume. Update produces nothing until Startup has run. EnterPond builds the koi nodes from
 * the saved list and LeavePond destroys them, while income needs only the records and tables. The
 * koi's tasks read the feeding spot from here.
 */
#include "garden/pond/fish_pond_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "channel/event_tracking.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "foundation/util/util.h"
#include "garden/pond/fish_ai.h"
#include "hall/records/exhibition.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/navigation/swim_agent.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "rewards/quests/quest_manager.h"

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

constexpr int kTriple = 3;
constexpr int kFeedingAction = 3;
constexpr float kFoodHeight = 5;
constexpr double kFoodSeconds = 5;
constexpr const char* kFishTemplate = "Fish";
constexpr const char* kFishMaterialFolder = "Combine/Material/Shares/Fish";

} // namespace

REGISTER_COMPONENT(FishPondCtrl);

// Settles the saved timers for `away` seconds and returns the ticks earned; `tick` must be above
// 0. With a tick of 10, a period of 100 with 40 passed and 25 away, 60 are left: that counts 2
// ticks, leaves a period of 35 and carries 5 seconds over.
OfflineTicks CountOfflineTicks(UVilla& villa, float tick, float away) {
    OfflineTicks counted;
    const float rest = villa.FeedFishEssenceTime - villa.FeedFishEssencePassTime;
    if (rest <= away) {
        // Rounded up, so a started tick at the end of the period is paid in full: 55 seconds left
        // at a tick of 10 count as 6. With no period running the rest is 0 and so is the count.
        counted.ticks = std::int64_t(std::ceil(rest / tick));
        villa.FeedFishEssenceTime = 0;
        villa.FeedFishEssencePassTime = 0;
        villa.AddFeedFishEssenceTime = 0;
    } else {
        counted.ticks = std::int64_t(std::floor(away / tick));
        villa.FeedFishEssenceTime = rest - away;
        villa.FeedFishEssencePassTime = 0;
        // The part of a tick not yet paid is kept, and Produce pays it once the sum reaches a
        // whole tick.
        villa.AddFeedFishEssenceTime += away - tick * float(counted.ticks);
    }
    // The triple time outlives a period that ended while away.
    if (villa.FeedFishTripleTime <= away) {
        counted.tripleTicks = std::int64_t(std::ceil(villa.FeedFishTripleTime / tick));
        villa.FeedFishTripleTime = 0;
    } else {
        // Triple time of 90 with 25 away and a tick of 10 gives 2 triple ticks and leaves 65.
        counted.tripleTicks = std::int64_t(std::floor(away / tick));
        villa.FeedFishTripleTime -= away;
    }
    MarkSaveChanged();
    return counted;
}

// Reads two numbers joined by a plus sign: "1+200" gives 1 and 200 in that order. An entry without
// the sign makes at(1) throw.
MoneyInfo ParseMoneyInfo(std::string_view entry) {
    const std::vector<std::string> parts = Split(entry, '+');
    return {ParseInt(parts.at(0)), ParseInt(parts.at(1))};
}

void FishPondCtrl::Startup() {
    // Settled before isInit lets Produce run, so the time away is measured against the timers as
    // they were saved.
    CheckOfflineIncom();
    isInit = true;
}

void FishPondCtrl::CheckOfflineIncom() {
    const std::int64_t leftAt = UserManager::Instance().LastOfflineTime;
    // Without a recorded leaving time there is nothing to measure from.
    if (leftAt < 1)
        return;
    const std::int64_t away = Util::ConvertUnixTime(Util::ConvertLocalTime(Util::NowUnixTime())) -
                              Util::ConvertUnixTime(Util::ConvertLocalTime(leftAt));
    // A clock set back gives a negative span, which must not reach the timers.
    if (away <= 0)
        return;
    const OfflineTicks ticks = CountOfflineTicks(Villa(), FeedFishAddEssenceTime(), float(away));
    const std::int64_t each = GetProduceEssenceCount();
    // Triple ticks add two more shares to the one already counted, and only as many as were earned
    // at all. With 6 ticks, 2 of them triple, and 5 essence each: 30 + 20 = 50.
    const std::int64_t credit = ticks.ticks * each + std::min(ticks.ticks, ticks.tripleTicks) * each * 2;
    if (credit < 1)
        return;
    // The sum is held in 64 bits and capped here, because the cast to int could not hold a larger
    // one.
    Hall().AddEssence(int(std::min<std::int64_t>(credit, std::numeric_limits<int>::max())));
    SendNotification(VILLA_FISHPOND_FISHFOOD_TIME, false);
}

int FishPondCtrl::GetProduceEssenceCount() const {
    int total = 0;
    for (const std::shared_ptr<FishInfo>& fish : Villa().FishInfoList) {
        const PVillaFairyFishLevel* kind = FindRow<PVillaFairyFishLevel>(fish->ID);
        if (!kind)
            continue;
        const std::vector<int> essence = ParseInts(kind->essence, ',');
        // The list is indexed by level: "5,8,12" at level 1 pays 8. A level outside the list pays
        // nothing.
        if (fish->Level >= 0 && fish->Level < std::ssize(essence))
            total += essence[fish->Level];
    }
    return total;
}

void FishPondCtrl::FeedFish() {
    if (GetFishCounts() == 0) {
        UIHelper::ShowTips("鱼塘里还没有鱼！");
        return;
    }
    UVilla& villa = Villa();
    // The price grows with the pond: 3 koi at 10 each need 30.
    const int need = GetFishCounts() * FeedFishFoodCount();
    if (villa.FishFood < need) {
        UIHelper::ShowConfirm(Format("当前投喂一次至少需要{0}KG饲料!", need) + "\n请前往获取饲料.",
                              [] { UIManager::Instance().OpenWndBy(Wnd::VillaFishTask); });
        return;
    }
    Hall().AddFishFood(-need);
    // The rest of a running period is carried into the new one.
    villa.FeedFishEssenceTime = FeedFishEssenceTime() + (villa.FeedFishEssenceTime - villa.FeedFishEssencePassTime);
    // Cleared only after the line above has used it. With 100 configured and 60 of 80 seconds
    // passed, the new period is 100 + 20 = 120, counted from 0.
    villa.FeedFishEssencePassTime = 0;
    MarkSaveChanged();
    SendNotification(VILLA_FISHPOND_FISHFOOD_TIME, true);
    EventTracking::OnGardenActionEvent("0", kFeedingAction, "0", "0");

    // Chosen before the koi change task, because FishMovetoEat::Start reads it to find its place.
    EatPoistion = RandomFeedPoint();
    // The pond's scene may be missing, as in a test of the rules: the koi only show the feeding.
    if (!FishRoot || !Root)
        return;
    for (const Ref<FishAI>& fish : FishRoot->FindAllInChildren<FishAI>())
        fish->ChangeState(std::make_unique<FishMovetoEat>());
    VFXTools::Play0015(Root, Vec3(EatPoistion.x, kFoodHeight, EatPoistion.z));
    PostSound("Play_FishFeed");
    StartRoutine(OnFishFoodDisappear());
}

std::vector<std::shared_ptr<FishInfo>>& FishPondCtrl::GetFishInfos() {
    return Villa().FishInfoList;
}

int FishPondCtrl::GetFishCounts() {
    return int(GetFishInfos().size());
}

void FishPondCtrl::NewFish(int id) {
    const Vec3 point = RandomFeedPoint();
    const Ref<Node> fish = BundleManager::Instance().InstantiateGameObject(
        fmt::format("{}/{}.ab", Const::SINGLE_MODEL_FISH_PATH, kFishTemplate), kFishTemplate);
    if (!fish)
        return;
    Util::SetParent(fish, FishRoot);
    if (const Ref<SwimAgent> agent = fish->FindInChildren<SwimAgent>())
        agent->Place(point);
    fish->SetName(fish->Name() + "fish");
    const PVillaFairyFishLevel* kind = FindRow<PVillaFairyFishLevel>(id);
    if (const Ref<MeshRenderer> body = fish->FindInChildren<MeshRenderer>(); body && kind) {
        // Each koi gets its own copy of the material, so a change to one does not show on the
        // others. If the row or the material is not found, the template's look stays.
        if (const auto look =
                BundleManager::Instance().LoadBundle<Material>(kFishMaterialFolder, kind->material + ".mat"))
            body->SetMaterial(look->Copy());
    }
    // Comes last because Init enables the agent and gives it a destination at once, and by then it
    // should stand at its starting point.
    fish->AddComponent<FishAI>()->Init(id);
}

// The ID identifies a koi: a known one has its record replaced in place, and a new one is
// appended, so repeated calls make no duplicates.
void FishPondCtrl::ChangeFishinfo(std::shared_ptr<FishInfo> info) {
    std::vector<std::shared_ptr<FishInfo>>& owned = GetFishInfos();
    const auto same = std::ranges::find(owned, info->ID, [](const auto& fish) { return fish->ID; });
    UserManager::Instance().MaybeChanged(false);
    if (same != owned.end()) {
        *same = std::move(info);
        return;
    }
    // Copied rather than moved, since the ID is still needed below.
    owned.push_back(info);
    // With the pond closed no node is made; EnterPond builds it from the list later.
    if (isEnterFishPond)
        NewFish(info->ID);
}

// The count stored in the save; FeedFishTripleNum, without the Get, is the configured number.
int FishPondCtrl::GetFeedFishTripleNum() const {
    return Villa().FeedFishTripleNum;
}

int FishPondCtrl::CurrencyMoneyCount(int type) const {
    switch (type) {
    case Const::REWARD_ITEM_GOLD:
        return Hall().Gold;
    case Const::REWARD_ITEM_DIAMOND:
        return Hall().diamond;
    case Const::REWARD_ITEM_VIDEO:
        // A video is not a stock that runs out, so any price compares as affordable.
        return std::numeric_limits<int>::max();
    case Const::REWARD_ITEM_ESSENCE:
        return Villa().Essence;
    default:
        return 0;
    }
}

// Levels count from 0, and one beyond the configured list makes at() throw.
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
        // This is the number of levels, not the highest one: five entries give 5, and the last
        // usable level is 4.
        m_FishFoodCapacityMaxLevel = int(m_FishFoodCapacity.size());
    }
    return m_FishFoodCapacityMaxLevel;
}

MoneyInfo FishPondCtrl::FishFoodCapacityLvUpCost(int level) {
    // Parsed at first use and then kept. The list is indexed by level, so "1+200,1+400" gives 1
    // and 400 for level 1.
    if (m_FishFoodCapacityLvUpCost.empty()) {
        for (const std::string& entry :
             Split(Util::GetPConfigByKey(Const::KEY_VILLFISH_FISHFOOD_CAPACTITY_LEVELUP_COST), ','))
            m_FishFoodCapacityLvUpCost.push_back(ParseMoneyInfo(entry));
    }
    return m_FishFoodCapacityLvUpCost.at(level);
}

bool FishPondCtrl::GetTaskRedPoint() const {
    return QuestManager::Instance().RedpointVillaTask() > 0;
}

bool FishPondCtrl::GetCapacityRedpoint() {
    const int level = Villa().FishFoodCapacityLevel;
    // The first test makes sure a next level exists. With five levels, level 1 shows the dot at 3
    // koi (2 < 3) but not at 2.
    return level < FishFoodCapacityMaxLevel() - 1 && level + 1 < GetFishCounts();
}

bool FishPondCtrl::GetFishFoodRedPoint() {
    const UVilla& villa = Villa();
    // Lit when a feeding is affordable and no period is running, although FeedFish itself also
    // accepts an extension.
    return GetFishCounts() > 0 && villa.FishFood >= GetFishCounts() * FeedFishFoodCount() &&
           villa.FeedFishEssenceTime <= 0;
}

// The tick's length: CountOfflineTicks divides by it and Produce pays once per tick, so the
// configured value must be above 0.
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
    // References that are already set are kept; the lookup by path only fills empty ones.
    if (!Root)
        Root = GetNode().Find("Root");
    if (!FishRoot)
        FishRoot = GetNode().Find("Root/Env/Fishs");
    ExNotify::Instance().RegisterNotify({VILLA_ENTER_VILLA, VILLA_EXIT_VILLA, APPLICATION_RESUME},
                                        &FishPondCtrl::OnNotify, this);
}

void FishPondCtrl::OnDestroy() {
    // The registration holds this object's pointer, which must not be called after destruction.
    ExNotify::Instance().UnRegisterNotify(this);
    SingletonForMono::OnDestory();
}

void FishPondCtrl::Update() {
    if (isInit)
        Produce(Time::Delta());
}

void FishPondCtrl::OnNotify(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case VILLA_ENTER_VILLA:
        return EnterPond();
    case VILLA_EXIT_VILLA:
        return LeavePond();
    case APPLICATION_RESUME:
        return CheckOfflineIncom();
    default:
        return;
    }
}

void FishPondCtrl::Produce(float seconds) {
    UVilla& villa = Villa();
    if (villa.FeedFishEssenceTime > 0) {
        villa.FeedFishEssencePassTime += seconds;
        villa.AddFeedFishEssenceTime += seconds;
        const float tick = FeedFishAddEssenceTime();
        // One tick at most in a frame.
        if (villa.AddFeedFishEssenceTime >= tick) {
            // Subtracted rather than cleared, so the overshoot counts towards the next tick: 10.2
            // at a tick of 10 leaves 0.2.
            villa.AddFeedFishEssenceTime -= tick;
            Hall().AddEssence(GetProduceEssenceCount() * (villa.FeedFishTripleTime > 0 ? kTriple : 1));
        }
        // Tested after the payment, so a tick that falls due in the period's last frame is still
        // paid.
        if (villa.FeedFishEssencePassTime >= villa.FeedFishEssenceTime) {
            villa.FeedFishEssenceTime = 0;
            villa.FeedFishEssencePassTime = 0;
            villa.AddFeedFishEssenceTime = 0;
            // A period that ends in play takes the remaining triple time with it, unlike one
            // settled by CountOfflineTicks.
            villa.FeedFishTripleTime = 0;
            MarkSaveChanged();
            SendNotification(VILLA_FISHPOND_FISHFOOD_TIME, false);
        }
    }
    // Runs down even with no period open, and after the payment, so the frame in which it ends
    // still pays triple.
    if (villa.FeedFishTripleTime > 0)
        villa.FeedFishTripleTime = std::max(0.0f, villa.FeedFishTripleTime - seconds);
}

void FishPondCtrl::EnterPond() {
    // Entered twice, as by a double tap, the pond would hold every koi twice.
    if (std::exchange(isEnterFishPond, true))
        return;
    Root->SetActive(true);
    for (const std::shared_ptr<FishInfo>& fish : GetFishInfos())
        NewFish(fish->ID);
}

// Only the nodes go: the saved records stay, and Produce carries on because it does not look at
// isEnterFishPond. Clearing the flag lets EnterPond build the koi again.
void FishPondCtrl::LeavePond() {
    isEnterFishPond = false;
    FishRoot->DestroyChildren();
    Root->SetActive(false);
}

Routine FishPondCtrl::OnFishFoodDisappear() {
    co_await Seconds(kFoodSeconds);
    // The koi are looked up after the wait, so any destroyed meanwhile are not touched. Those
    // still eating are sent off as well.
    for (const Ref<FishAI>& fish : FishRoot->FindAllInChildren<FishAI>())
        fish->ChangeState(std::make_unique<FishMoveto>());
}

// Serves both as the spot where food falls and as a new koi's starting point.
Vec3 FishPondCtrl::RandomFeedPoint() {
    return feedFishPosList[Random::Range(0, kFeedPointCount)];
}

void FishPondCtrl::ReadCapacities() {
    if (m_FishFoodCapacity.empty())
        m_FishFoodCapacity = ParseInts(Util::GetPConfigByKey(Const::KEY_VILLATREE_FISHFOOD_CAPACTITY), ',');
}

UVilla& FishPondCtrl::Villa() const {
    return Hall().Villa;
}

} // namespace Quorvane

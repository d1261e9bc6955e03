/*
 * Holds the state of a booth visit and rolls its stones. `Init` draws lists in which one position
 * stands for one stone, then joins them into `stoneSlotDictList` by slot number. `BoothCtrl`
 * builds the scene from that and fills `stoneSlotDict` and `stoneCtrlDict`, through which
 * `iCurrentSlot` leads to the current stone. `QuitBooth` clears the visit but leaves the torch and
 * the protection counters alone, since those last from one visit to the next.
 */
#include "stone/booth/booth_manager.h"

#include <numeric>

#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/booth/stone_slot_trans.h"

namespace Quorvane {
namespace {

// A few stones lie in the middle of the stall; more than those slots hold may lie anywhere.
constexpr std::string_view strSlot = "1,2,3,4,5,6,7,8";
constexpr std::string_view strSlot2 = "3,4,5,6";
constexpr int kMiddleSlotCount = 4;

constexpr const char* kDefaultMayCoreTexture = "MSC_BB";

int DrawIndex(const std::vector<int>& list) {
    // The result is used as an index, so the list must not be empty.
    return Util::Range(0, static_cast<int>(list.size()));
}

// Works on its own copy of the pool and removes each entry it draws. A pool that runs out ends the
// draw early: two entries and a `count` of 3 give two.
std::vector<int> DrawWithoutRepeats(std::vector<int> pool, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto entry = pool.begin() + DrawIndex(pool);
        drawn.push_back(*entry);
        pool.erase(entry);
    }
    return drawn;
}

/// Up to `num` different entries of a table cell.
std::vector<int> GetRandomList(std::string_view list, int num) {
    return DrawWithoutRepeats(ParseInts(list, ','), num);
}

/// `num` entries of a table cell, which may repeat.
std::vector<int> GetRandomList2(std::string_view list, int num) {
    const std::vector<int> pool = ParseInts(list, ',');
    std::vector<int> drawn(num);
    std::ranges::generate(drawn, [&] { return pool.at(DrawIndex(pool)); });
    return drawn;
}

/// `outnum` different numbers below `maxnum`.
std::vector<int> GetRandomList3(int maxnum, int outnum) {
    std::vector<int> pool(maxnum);
    std::iota(pool.begin(), pool.end(), 0);
    return DrawWithoutRepeats(std::move(pool), outnum);
}

std::vector<int> DrawSlots(int count) {
    std::vector<int> slotList = GetRandomList(count > kMiddleSlotCount ? strSlot : strSlot2, count);
    // Stones are dealt to the slots in ascending order: a draw of 5, 3, 6 puts the first stone in
    // slot 3 and the last in 6.
    std::ranges::sort(slotList);
    return slotList;
}

template <class T>
Ref<T> InSlot(const std::map<int, Ref<T>>& bySlot, int slot) {
    // A slot without an entry gives null. That covers an `iCurrentSlot` of 0, as slots are
    // numbered from 1.
    const auto entry = bySlot.find(slot);
    return entry == bySlot.end() ? nullptr : entry->second;
}

} // namespace

void BoothManager::Startup() {
    uTorch = {};
    iProtectNoCrack = 0;
    iProtectHaveCrack = 0;
    iMayStoneCoreProtectCount = 0;
}

void BoothManager::Init(int id, int cost) {
    iRealCostMoney = cost;
    iBoothId = id;
    pBooth = &GetRow<PBooth>(id);
    iStoneNum = pBooth->stone_num;
    bIsCutCore = false;
    str_may_stone_core = kDefaultMayCoreTexture;
    // With a rate of 30, a draw below 30 gives the visit to the torch and any other to the gap
    // saw.
    bIdentifyByJMJ = Random::Range(0, 100) >= pBooth->torch_identify_rate;

    const auto& table = GetRow<PExhibitionTable>(pBooth->exhibition_table);
    const std::vector<int> jades = ParseInts(table.jades, ',');
    int corePosition = Util::Range(0, iStoneNum);
    // Drawn without repeats, so `stone_list` needs at least `stone_num` entries; with fewer,
    // `at()` throws in the loop below. The core lists may be shorter, because their entries can
    // repeat.
    stoneList = GetRandomList(pBooth->stone_list, iStoneNum);
    stoneNoneCoreList = GetRandomList2(pBooth->stone_core_list_none, iStoneNum);
    stoneHaveCoreList = GetRandomList2(pBooth->stone_core_list_have, iStoneNum);
    // A tiger stage takes the first jade and stops here, with no slots dealt. The lists had to be
    // drawn before this, as `RandStoneFun()` picks from them.
    if (table.special == PExhibitionTable::kTigerStage) {
        iJadeId = jades.at(0);
        return;
    }

    const int jadeIndex = ChooseJadeIndex(table);
    iJadeId = jades.at(jadeIndex);
    const std::vector<int> pair = RollMayCorePair();
    // The real core goes to the first of the pair and the second is a decoy. A pair of 2 and 0
    // puts the core at position 2, and both stones are marked `mayHaveCore`.
    if (!pair.empty())
        corePosition = pair.front();
    const std::vector<int> slotList = DrawSlots(iStoneNum);
    AddJadeIconDict();

    // In a set the core has to match the jade, so `stone_core_list_have` must follow the order of
    // `jades`: jade index 2 takes the third core. Otherwise the core is the random one drawn for
    // that position.
    const int coreId =
        table.IsSet() ? ParseInts(pBooth->stone_core_list_have, ',').at(jadeIndex) : stoneHaveCoreList[corePosition];
    if (!pair.empty())
        str_may_stone_core = GetRow<PStoneCore>(coreId).may_stone_core;
    Log::Debug("有翡翠芯：{0},{1},位置：{2}", corePosition, stoneList.at(corePosition), slotList.at(corePosition));

    for (int i = 0; i < iStoneNum; ++i) {
        // `index` counts from 1, while the lists and `corePosition` count from 0.
        stoneSlotDictList[slotList.at(i)] = {.index = i + 1,
                                             .stoneId = stoneList.at(i),
                                             .coreId = i == corePosition ? coreId : stoneNoneCoreList[i],
                                             .slot = slotList[i],
                                             .hasCore = i == corePosition,
                                             .mayHaveCore = std::ranges::count(pair, i) > 0};
    }
}

// Outside a weighted set the jades come in table order, the next one being given by how many are
// on show. Of five jades with two on show it picks index 2, and with all five on show it stays at
// 4. A table the player does not own counts as none on show.
int BoothManager::ChooseJadeIndex(const PExhibitionTable& table) const {
    if (table.special == PExhibitionTable::kWeightedSet)
        return Util::RandomByWeight(ParseInts(table.jade_weights, ','));
    const std::shared_ptr<UExhibitionTable> owned = Hall().GetTableByProtoId(table.id);
    const size_t onShow = owned ? owned->Jades.size() : 0;
    return static_cast<int>(std::min(ParseInts(table.jades, ',').size() - 1, onShow));
}

// Returns the positions of two stones that may have a core, or nothing. A miss raises a counter
// kept across booths, and the miss that reaches the limit yields a pair all the same: with a limit
// of 3, two misses in a row return nothing and the third gives a pair. A booth with no rate
// neither raises nor resets the counter.
std::vector<int> BoothManager::RollMayCorePair() {
    const int chance = Util::Range(1, 101);
    std::vector<int> pair = GetRandomList3(iStoneNum, 2);
    if (pBooth->may_stone_core_rate <= 0)
        return {};

    if (chance <= pBooth->may_stone_core_rate) {
        Log::Info("随机到可能石头芯");
    } else {
        // The counter is raised inside this call's arguments, so removing the log line would also
        // stop the protection from counting.
        Log::Info("没有石头芯  {0}", ++iMayStoneCoreProtectCount);
        if (iMayStoneCoreProtectCount < Const::PROTECT_MAYSTONECORE_COUNT)
            return {};
        Log::Info("保底可能石头芯");
    }
    iMayStoneCoreProtectCount = 0;
    return pair;
}

void BoothManager::AddJadeIconDict() {
    JadeIconDict.clear();
    const std::vector<int> cores = ParseInts(pBooth->stone_core_list_have, ',');
    const std::vector<std::string> icons = Split(pBooth->jade_icon, ',');
    // Cores and icons pair up by position. `at()` throws if there are fewer icons than cores.
    for (size_t i = 0; i < cores.size(); ++i)
        JadeIconDict[cores[i]] = icons.at(i);
}

void BoothManager::QuitBooth() {
    iStoneNum = 0;
    iBoothId = 0;
    iCurrentSlot = 0;
    iJadeId = 0;
    pBooth = nullptr;
    goHaveCoreStoneCtrl = nullptr;
    bIsLockStone = false;

    // The exchange empties the member before the loop runs, so nothing called from the loop can
    // find a slot of the ended visit. Slots belong to the scene and are only put back, whereas the
    // stones below were instantiated for the visit and are destroyed.
    for (const auto& [number, slot] : std::exchange(stoneSlotDict, {})) {
        if (const Ref<StoneSlotTrans> rest = slot ? slot->GetComponent<StoneSlotTrans>() : nullptr)
            rest->PutBack();
    }
    for (const auto& [number, stone] : std::exchange(stoneCtrlDict, {})) {
        if (stone)
            stone->GetNode().Destroy();
    }
    stoneList.clear();
    stoneNoneCoreList.clear();
    stoneHaveCoreList.clear();
    stoneSlotDictList.clear();
    JadeIconDict.clear();
}

// Rolls a single stone outside the slot deal, with an even chance of a core. It needs the lists
// from `Init()`, and `stoneCount` becomes the stone's slot.
RolledStone BoothManager::RandStoneFun(int stoneCount) const {
    const int coreId = Util::Range(1, static_cast<int>(std::size(Rows<PStoneCore>())));
    const bool hasCore = Util::Range(0, 2) == 1;
    return {.index = 1,
            .stoneId = stoneList.at(DrawIndex(stoneList)),
            .coreId = hasCore ? coreId : stoneNoneCoreList.at(0),
            .slot = stoneCount,
            .hasCore = hasCore};
}

// Moves the jade core to `coreStone`. The ids are gathered first because the second loop
// overwrites them. If A holds core 12 and B and C hold 3, choosing B gives B 12 and both others 3.
// The constant serves as the plain core when no coreless stone supplies one.
void BoothManager::SetHaveCore(const UStone& coreStone, int iHaveCoreJMJIndex) {
    Log::Info("/////////SetHaveCore ID={0}", coreStone.Id);
    int jadeCore = -1;
    int plainCore = Const::PLAIN_STONE_CORE;
    for (const auto& [slot, stone] : stoneCtrlDict)
        (stone->uStone->IsHaveCore ? jadeCore : plainCore) = stone->uStone->CoreId;
    Log::Info("/////////SetHaveCore CoreId={0}", jadeCore);
    Log::Info("/////////SetHaveCore NOCoreId={0}", plainCore);

    for (const auto& [slot, stone] : stoneCtrlDict) {
        UStone& record = *stone->uStone;
        record.IsHaveCore = record.Id == coreStone.Id;
        record.CoreId = record.IsHaveCore ? jadeCore : plainCore;
        record.iHaveCoreJMJIndex = record.IsHaveCore ? iHaveCoreJMJIndex : 0;
        if (record.IsHaveCore)
            Log::Info("/////////SetHaveCore SetCoreForX={0}", jadeCore);
    }
}

// Stops at the first stone with a core, and leaves `goHaveCoreStoneCtrl` as it was if there is
// none.
void BoothManager::SetHaveStoneCore() {
    for (const auto& [slot, stone] : stoneCtrlDict) {
        if (stone->uStone->IsHaveCore) {
            goHaveCoreStoneCtrl = stone;
            return;
        }
    }
}

Ref<StoneItemCtrl> BoothManager::CurrentStoneCtrl() const {
    return InSlot(stoneCtrlDict, iCurrentSlot);
}

std::shared_ptr<UStone> BoothManager::CurrentUStone() const {
    const Ref<StoneItemCtrl> stone = CurrentStoneCtrl();
    return stone ? stone->uStone : nullptr;
}

Ref<Node> BoothManager::GetSlot() const {
    return InSlot(stoneSlotDict, iCurrentSlot);
}

// True just while the count of opened windows equals the index from `SetHaveCore()`: with an index
// of 2, after the second window but not after the third.
bool BoothManager::IsHaveCoreJMJIndex() const {
    const std::shared_ptr<UStone> stone = CurrentUStone();
    return stone && stone->IsHaveCore && stone->iOpenWindowCount == stone->iHaveCoreJMJIndex;
}

float BoothManager::PowerFillAmout() const {
    // A power of 30 out of 120 gives 0.25.
    return uTorch.fTorchPower / static_cast<float>(uTorch.iMaxTorchPower);
}

int BoothManager::MapChapter() const {
    // `pBooth` is null between visits, which gives chapter 0.
    return pBooth ? ChapterOfBooth(pBooth->id) : 0;
}

int ChapterOfBooth(int boothId) {
    return GetRow<PExhibitionTable>(GetRow<PBooth>(boothId).exhibition_table).exhibition_room;
}

} // namespace Quorvane

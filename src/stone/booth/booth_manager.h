#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "stone/records/stone.h"
#include "stone/records/stone_rows.h"
#include "stone/records/torch.h"

namespace Quorvane {

class BoothCtrl;
class StoneItemCtrl;
class WorkshopCtrl;
struct PExhibitionTable;

/// What a roll decided about one stone.
struct RolledStone {
    int index = 0; ///< From 1.
    int stoneId = 0;
    int coreId = 0;
    int slot = 0;
    bool hasCore = false;
    bool mayHaveCore = false;
};

/// Rolls the booth that the player enters, and holds what the stone's road needs until it is left.
class BoothManager final : public SingletonForMono<BoothManager> {
public:
    void Startup() override;

    /// Rolls booth `id`, whose entry cost `cost`.
    void Init(int id, int cost);
    void QuitBooth();

    /// One stone for the tiger's guessing game, which numbers its stones in place of slots.
    RolledStone RandStoneFun(int stoneCount) const;

    /// Moves the booth's core into this stone, to show in window 1 or 2.
    void SetHaveCore(const UStone& coreStone, int iHaveCoreJMJIndex);

    /// Points `goHaveCoreStoneCtrl` at the stone that holds the core.
    void SetHaveStoneCore();

    // The stone in the current slot; null when there is none.
    Ref<StoneItemCtrl> CurrentStoneCtrl() const;
    std::shared_ptr<UStone> CurrentUStone() const;
    Ref<Node> GetSlot() const;
    void SetCurrentStoneCtrl(Ref<StoneItemCtrl> stone) { stoneCtrlDict[iCurrentSlot] = stone; }

    /// Whether the window just opened shows the core.
    bool IsHaveCoreJMJIndex() const;
    float PowerFillAmout() const;

    /// The room of the booth's table, by which the analytics know a stone's road; 0 with no booth in play.
    int MapChapter() const;

    // The booth in play.
    const PBooth* pBooth = nullptr;
    int iBoothId = 0;
    int iStoneNum = 0;
    int iCurrentSlot = 0;
    int iJadeId = 0;                         ///< The piece that its core becomes.
    std::map<int, std::string> JadeIconDict; ///< By core id.
    bool bIsLockStone = false;
    std::map<int, RolledStone> stoneSlotDictList;
    std::map<int, Ref<StoneItemCtrl>> stoneCtrlDict;
    std::map<int, Ref<Node>> stoneSlotDict;
    Ref<StoneItemCtrl> goHaveCoreStoneCtrl;

    // These outlast a booth.
    UTorch uTorch;
    Ref<BoothCtrl> pBoothCtrl;
    Ref<WorkshopCtrl> pWorkshopCtrl;
    int iProtectNoCrack = 0;   ///< Cracks in a row.
    int iProtectHaveCrack = 0; ///< Clean cuts in a row.
    std::string str_may_stone_core;
    bool bIsCutCore = false;
    bool bIdentifyByJMJ = true; ///< The gap saw, not the torch.
    bool IsHelpStone = false;
    int iWuNiuCount = 0; ///< Halvings of the price left at a priced booth.
    int FightingActivityId = -1;
    int iRealCostMoney = 0;
    int iMayStoneCoreProtectCount = 0; ///< Booths in a row that might have had a may-core pair, and had none.

private:
    int ChooseJadeIndex(const PExhibitionTable& table) const;

    /// The two positions whose stones look alike, the one with the core first; empty when the booth has no such pair.
    std::vector<int> RollMayCorePair();
    void AddJadeIconDict();

    // By the position in which a stone was rolled.
    std::vector<int> stoneList;
    std::vector<int> stoneNoneCoreList;
    std::vector<int> stoneHaveCoreList;
};

/// The room that a booth's table stands in, which the analytics call a chapter.
int ChapterOfBooth(int boothId);

} // namespace Quorvane

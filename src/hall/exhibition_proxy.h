#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class Image;
struct PExhibitionTable;
struct PSpecialGift;
struct UJade;

/// The hall's economy as its windows see it: currencies by item id, upgrades and purchases. All of it marks the save.
class ExhibitionProxy final : public ProxyBase<ExhibitionProxy> {
public:
    void ChangeCurrency(int type, int add);
    int GetCurrencyCount(int type) const;
    void CurrencyIcon(int type, Image& image) const;

    /// Credits a pick-up of coins, with the ticket fee and experience.
    void PickupGold(int addNum);
    /// Adds or takes gold without experience.
    void AdvAddCoin(int added);
    void PickupGift(int addNum, const PSpecialGift& pSpecialGift);

    // One step up a track, if it can be paid. With `adv` a video has paid for it.
    void TicketLevelUp(bool adv);
    void VisitorLevelUp(bool adv);
    void TorchLevelUp(bool adv);
    void TourBusLevelUp(bool adv);
    void RealTorchLevelUp(bool adv);
    void SweepBotLevelUp();

    bool UnlockTable(const PExhibitionTable* pTable, bool buyAdv);
    void SetJade(UJade& uJade);
    void StartTourBus();

    // The analytics of a step on each track.
    void TicketPostLevelUpEvent(int beforeLevel, int level) const;
    void VisitorPostLevelUpEvent(int beforeLevel, int level) const;
    void TorchPostLevelUpEvent(int beforeLevel, int level) const;
    void TourBusPostLevelUpEvent(int beforeLevel, int level) const;
    void RealTorchLevelUpEvent(int beforeLevel, int level) const;
    void SweepBotLevelUpEvent(int beforeLevel, int level) const;

    // Each reaches 0 when its pop-up has had its one chance of this run.
    int EnterExhibitionNum = -1;
    int EnterGiftNum = -1;
    int EnterTigerNum = -1;
    float VisitorSpeedUpPower = 0; ///< Seconds for which walkers are boosted.
    bool IDFASettingOpened = false;

private:
    void Update() override;
};

} // namespace Quorvane

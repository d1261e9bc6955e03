#pragma once

#include <string>

namespace Quorvane {

/// Where a stone is on its way from the booth to the saw.
enum class StoneStage { None = 0, BuyArea = 1, Preview = 2, Workshop = 3, Tiger = 4 };

/// The kind of table that a stone's booth serves; the same numbers as PExhibitionTable::special.
enum class StoneSpecial { Common = 0, Group = 1, WuNiu = 2, Collect = 3, WealthGod = 4, TigerStage = 5 };

/// One stone in play, and what the player has found out about it. Never saved. "JMJ" is the gap saw.
struct UStone {
    int Id = 0; ///< Counted from 1 within its booth.
    int BoothId = 0;
    int StoneId = 0;
    int CoreId = 0;
    std::string CoreParams;
    bool IsHaveCore = false;
    int iCrackRate = 0;
    bool bGenCrack = false;
    float fJmjStartY = 0; ///< Height at which the gap saw's edge meets the stone.
    float fJmjEndY = 0;   ///< Height at which it leaves the stone.
    bool IsJMJMeasure = false;
    int iHaveCoreJMJIndex = 0; ///< The window, 1 or 2, that shows the core.
    int iHaveYellowIndex = 0;  ///< The window that shows the may-core face.
    bool IsStartJMJ = false;
    bool IsEndJMJ = false;
    int iHaveCoreTorchPosIndex = 0; ///< The spot, 1 to 4, at which the torch finds the core.
    StoneStage currentStage = StoneStage::None;
    int iStoneSlot = 0;
    bool Rotating = false;
    bool Dragging = false;
    int iOpenWindowCount = 0;
    int iIdentifiedTorchPosIndex = 0; ///< 0 while searching, then the spot found, or -1 when all were empty.
    int iState = 0;                   ///< 1 while the gap saw is out at the stone.
    bool IsMayStoneCore = false;
    bool IsTuhao = false; ///< A rich buyer is bidding for it.
    int iCoin = 0;        ///< Its price, which only a priced booth asks for.
    StoneSpecial eSpecial = StoneSpecial::Common;

    /// Makes this a fresh stone of the booth in play, drawing its price and where its core shows.
    void InitBuy(int id, int stoneId, int coreId, int slot, bool isHaveCore, bool isMayStoneCore);

    /// Copies another stone, except for what concerns the torch's spots.
    void InitBuyClone(const UStone& other);

    /// Whether another window would show nothing new.
    bool IsOpenWindow() const;

    bool TorchIdentified() const { return iIdentifiedTorchPosIndex != 0; }
};

} // namespace Quorvane

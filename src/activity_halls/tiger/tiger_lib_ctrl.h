#pragma once

#include "activity_halls/common/activity_library.h"
#include "workshop/records/jade.h"

namespace Quorvane {

/// The tiger library.
class TigerLibCtrl final : public ActivityLibrary<TigerHall> {
public:
    /// Takes the player there from the museum, if that has the stars. False when it has not.
    static bool TryEnter();
};

/// Records the start of the tiger's stages.
class TigerLibProxy final : public ProxyBase<TigerLibProxy>, public DisplayChooser<TigerHall> {
public:
    /// Checks nothing: the caller has taken the price.
    void FightActivity(UTigerRoomActivity& activity);

    /// Takes the price of the stage about to be played, which a restart before the stage is decided gives back.
    static void PayForStage(int price);
    /// The stage has been won: its price is spent, and its prize is kept until it is taken.
    static void WinStage(const UJade& jade, int gold);
    /// The stage has been lost, or left: its price is spent, and a prize that was not taken is gone.
    static void EndStage();
};

} // namespace Quorvane

#pragma once

#include "activity_halls/common/activity_library.h"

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
};

} // namespace Quorvane

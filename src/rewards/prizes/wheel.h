#pragma once

#include <vector>

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"
#include "rewards/records/prize_rows.h"

namespace Quorvane {

/// The turntable's wheel. The prize is drawn first, and the wheel is then turned to it.
class UI_m_ZhuLogic final : public Component {
public:
    void Init();

    /// Does nothing while the wheel turns.
    void Roll();

    /// True while it stands still and has no prize to hand over.
    bool IsPause = true;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();
    Routine OpenBigturnRewa();
    void HandOverPrize();
    void OnGamePaused(const NotifyArgs&);

    /// The turntable's prizes, in the table's order.
    std::vector<const PWeightRew*> pWeightRewlist;
    int itemID = 0;
    Quat restingRotation_;
};

/// One of the wheel's six cells. Its node is named after the id of its prize.
class UI_PosLogic final : public Component {
public:
    void Init();
};

} // namespace Quorvane

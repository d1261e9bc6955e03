#pragma once

#include "foundation/bases/fsm.h"
#include "foundation/walkers/guest.h"

namespace Quorvane {

class ShopCasherCtrl;

/// A customer of the stone shop, who walks to a cashier's seat, waits to be served, drops a coin and leaves.
class ShopVisitorCtrl final : public Guest {
public:
    void Init(float walkingSpeed);
    void SetTargetArrow(Ref<ShopCasherCtrl> chosenCasher, Ref<Arrow> arrow);

    /// The cashier serves this customer.
    void Ask(Ref<ShopCasherCtrl> server);
    void GiveGold();

    FSM<ShopVisitorCtrl> fsm{*this};
    Ref<Arrow> targetArrow;
    bool RewardFinished = false;

private:
    void Update() override { fsm.Update(); }

    Ref<ShopCasherCtrl> casher;
};

} // namespace Quorvane

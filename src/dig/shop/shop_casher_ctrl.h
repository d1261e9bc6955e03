#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

class Animator;
class Arrow;
class ShopVisitorCtrl;

/// A cashier of the stone shop, who looks up every few seconds and serves one waiting customer.
/// The last character of the node's name is the cashier's id.
class ShopCasherCtrl final : public Component {
public:
    void Init();
    Routine PlayThank();
    void AddCoin() { StartRoutine(PlayThank()); }

    std::vector<Ref<Arrow>> SeatList;
    int cashId = 0;

private:
    void Update() override;
    void CheckVisitQueue();

    Ref<Animator> animator;
    Ref<ShopVisitorCtrl> target;
    double idleEndTime = 0;
};

} // namespace Quorvane

#pragma once

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

struct PSpecialGift;

/// Lists the running festivals under the hall window's header, and collects their drops into that list.
class UI_SpecialGiftCtrl final : public Component {
public:
    void Init();

    /// Collects every drop near the one that was touched. Only the player's own tap shows the amount and sounds.
    void PickupSpecialGift(Ref<Node> hitTrans, bool click);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    /// False when the festival has no button to fly to.
    bool FlyIcon(const Node& drop, const PSpecialGift& gift);
};

} // namespace Quorvane

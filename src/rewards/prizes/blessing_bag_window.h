#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;

class UI_BlessingBag : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Button> m_AdvBtn;
    Ref<Node> m_FudaiAnim;
    Ref<ScrollView> m_ScrollView;
    Ref<Node> m_Item;
};

/// Lists what the tapped bag may hold, and opens it for a video. Either way out, the bag is gone.
class UI_BlessingBagLogic final : public UI_BlessingBag {
    void SetInterestNotify() override { mNotificationList = {BLESSINGBAG_INIT}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
};

class BlessingBagProxy final : public ProxyBase<BlessingBagProxy> {};

} // namespace Quorvane

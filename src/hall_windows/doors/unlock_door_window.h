#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_UnlockDoorC : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_XingXingNum;
    Ref<Node> m_AnimStep;
    Ref<Button> m_QueRenBtn;
};

/// Tells how many stars a room needs, and in a few pictures where stars come from.
class UI_UnlockDoorCLogic final : public UI_UnlockDoorC {
    void SetInterestNotify() override { mNotificationList = {UNLOCK_DOOR_COOM}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override { StopAllRoutines(); }
    void PlayAnim();
};

class UnlockDoorCProxy final : public ProxyBase<UnlockDoorCProxy> {};

} // namespace Quorvane

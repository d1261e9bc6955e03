#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

struct Finger;

class UI_NoviceMissionFinger : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Cycle;
    Ref<Node> m_Finger;
};

/// Points at where a mission is done, until the next touch anywhere. It takes no taps itself.
class UI_NoviceMissionFingerLogic final : public UI_NoviceMissionFinger {
    void SetInterestNotify() override { mNotificationList = {NOVICE_MISSION_FINGER_SHOW}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleFingerDown(const Finger&) { CloseSelf(); }
};

class NoviceMissionFingerProxy final : public ProxyBase<NoviceMissionFingerProxy> {};

} // namespace Quorvane

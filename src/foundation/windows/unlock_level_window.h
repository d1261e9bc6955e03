#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_UnlockLevelComm : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_AnimStep;
    Ref<Button> m_QueRenBtn;
};

/// Explains in a few pictures how the hall's level rises.
class UI_UnlockLevelCommLogic final : public UI_UnlockLevelComm {
    void Ready() override;
    void OnClear() override { StopAllRoutines(); }
};

class UnlockLevelCommProxy final : public ProxyBase<UnlockLevelCommProxy> {};

} // namespace Quorvane

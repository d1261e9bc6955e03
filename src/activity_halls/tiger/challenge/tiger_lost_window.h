#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class Skeleton;

class UI_TigerKuaResult : public UIBase {
protected:
    void Init() override;

    Ref<Skeleton> m_SliceResultTrendVFX;
    Ref<Node> m_VFXKua;
    Ref<Button> m_AdReturnGoldBtn;
    Ref<Button> m_CarveYesBtn;
    Ref<Button> m_SellBtn;
    Ref<Text> m_CostDiamond;
};

/// The stage is lost: play it again from the start, for gold or for a video, or leave.
class UI_TigerKuaResultLogic final : public UI_TigerKuaResult {
    void Ready() override;

    Routine PlayLostEffect();
    void AskForReplay();
    void Replay(int price);
    void Leave();

    /// A video's reward may come after the player has chosen.
    bool answered = false;
};

class TigerKuaResultProxy final : public ProxyBase<TigerKuaResultProxy> {};

} // namespace Quorvane

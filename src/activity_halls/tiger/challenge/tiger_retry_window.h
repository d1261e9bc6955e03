#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_TigerShiF : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Button> m_AdReturnGoldBtn;
    Ref<Text> m_CountText;
};

/// After a wrong guess, offers another stone for a video. The right guesses so far are kept.
class UI_TigerShiFLogic final : public UI_TigerShiF {
    void Ready() override;

    void GiveUp();
    void AskForRetry();
    void GrantRetry();

    /// A video's reward may come after the player has chosen.
    bool answered = false;
};

class TigerShiFProxy final : public ProxyBase<TigerShiFProxy> {};

} // namespace Quorvane

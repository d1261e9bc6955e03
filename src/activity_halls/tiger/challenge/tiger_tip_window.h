#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// Spells the number of the guess to come in a row: a copy of `digit` for each digit, then one of `unit`.
void ShowGuessNumber(Ref<Node> row, const Image& digit, const Image& unit);

class UI_TigerTip : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Round;
    Ref<Image> m_TimeImage;
    Ref<Image> m_Ju;
};

/// The banner that announces each guess.
class UI_TigerTipLogic final : public UI_TigerTip {
    void Ready() override;
    Routine CloseLater();
};

class TigerTipProxy final : public ProxyBase<TigerTipProxy> {};

} // namespace Quorvane

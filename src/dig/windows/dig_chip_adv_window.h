#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_DigChipAdv : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Two buttons that only close it. Nothing opens it.
class UI_DigChipAdvLogic final : public UI_DigChipAdv {
    void Ready() override;
};

class DigChipAdvProxy final : public ProxyBase<DigChipAdvProxy> {};

} // namespace Quorvane

#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_GoldX2Adv : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Text;
    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Describes the gold buff and sells it. Nothing opens it: the hall's button plays the video at once.
class UI_GoldX2AdvLogic final : public UI_GoldX2Adv {
    void Ready() override;
    void OnAdvBtnClick();
    void OnCloseBtnClick() { CloseSelf(); }
};

} // namespace Quorvane

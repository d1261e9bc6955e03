#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// A window that sells something for the speed-up's video.
class UI_ExhibitSpeedUp : public UIBase {
protected:
    void Init() override;
    void Ready() override;
    virtual void OnAdvBtnClick() = 0;

    Ref<Button> m_AdvBtn;
    Ref<Button> m_CloseBtn;
};

/// Refills the energy of hold-to-speed.
class UI_AExhibitSpeedUpLogic final : public UI_ExhibitSpeedUp {
    void OnAdvBtnClick() override;
};

/// Shows the video and gives nothing for it. No window carries it.
class UI_ExhibitSpeedUpLogic final : public UI_ExhibitSpeedUp {
    void OnAdvBtnClick() override;
};

class ExhibitSpeedUpProxy final : public ProxyBase<ExhibitSpeedUpProxy> {};

} // namespace Quorvane

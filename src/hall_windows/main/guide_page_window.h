#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;

class UI_ExhibitionGuide : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<ScrollView> m_ScrollView;
};

/// A scrolling page of advice that can stand in for the exhibition book, whose name it closes. No window carries it.
class UI_ExhibitionGuideLogic final : public UI_ExhibitionGuide {
    void Ready() override;
};

class ExhibitionGuideProxy final : public ProxyBase<ExhibitionGuideProxy> {};

} // namespace Quorvane

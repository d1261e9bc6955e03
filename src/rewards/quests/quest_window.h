#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Quest : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Tabs;
    Ref<Node> m_Content;
    Ref<Button> m_CloseBtn;
};

/// The daily quests, and a second page for achievements.
class UI_QuestLogic final : public UI_Quest {
    void Ready() override;
};

class QuestProxy final : public ProxyBase<QuestProxy> {};

} // namespace Quorvane

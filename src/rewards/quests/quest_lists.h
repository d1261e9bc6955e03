#pragma once

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// The list on one of the quest window's pages.
class IQuestListCtrl {
public:
    virtual void Init() = 0;

protected:
    ~IQuestListCtrl() = default;
};

/// The daily quests, on a scroll view with the child "Header".
class UI_QuestList0Ctrl final : public Component, public IQuestListCtrl {
public:
    void Init() override;

    Ref<Node> itemTemplate;

    COMPONENT_FIELDS(Component, itemTemplate)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestFinished(const NotifyArgs&) { Fill(); }
    void Fill();
    Ref<Node> RowAt(int index);

    bool initialized = false;
};

/// The achievements, of which none is ever drawn.
class UI_QuestList1Ctrl final : public Component, public IQuestListCtrl {
    void Init() override {}
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "rewards/records/quest.h"

namespace Quorvane {

/// One quest in the quest window: a row of the list, or the header with its chest.
class UI_QuestItemCtrl final : public Component {
public:
    void UpdateItem(std::shared_ptr<Quest> shown);

private:
    void OnCreate() override;
    void UpdateBasic();
    void UpdateStatus();
    void UpdateHeaderStatus();
    void OnClaimButtonCLicked();

    /// The header and the rows each lack some of the other's widgets.
    void Show(std::string_view path, bool shown);

    std::shared_ptr<Quest> quest;
};

} // namespace Quorvane

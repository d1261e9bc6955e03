#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionTableCtrl;
struct NotifyArgs;
struct URoomActivity;

/// Marks a table of the running five-bull challenge that still waits for its jade.
class UI_ExhibitionWuNiuActivityTipCtrl final : public Component {
public:
    void Init(std::shared_ptr<URoomActivity> record, int pTableId);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    void UpdateUI();

    std::shared_ptr<URoomActivity> activity;
    int tableId = 0;
    Ref<ExhibitionTableCtrl> tableCtrl;
};

} // namespace Quorvane

#pragma once

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// The hall window's button for the novice missions, on which the master waits or cheers.
class UI_ExhibitionNoviceMissionBtnCtrl final : public Component {
public:
    void UpdateUI();

private:
    struct Look;

    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void Show(const Look& look);
};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The hall window's button for the novice missions.
class UI_ExhibitionNoviceMissionBtnCtrl final : public Component {
public:
    void UpdateUI();
};

} // namespace Quorvane

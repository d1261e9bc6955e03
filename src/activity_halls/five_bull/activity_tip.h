#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

struct URoomActivity;

/// Marks a table of the running five-bull challenge.
class UI_ExhibitionWuNiuActivityTipCtrl final : public Component {
public:
    void Init(std::shared_ptr<URoomActivity> activity, int tableId);
};

} // namespace Quorvane

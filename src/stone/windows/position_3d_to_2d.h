#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Keeps a widget under one of the booth's slots, or hides it when no stone lies there.
class Position3DTo2D final : public Component {
public:
    int SlotIndex = 0;

    COMPONENT_FIELDS(Component, SlotIndex)

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<Node> target;
};

} // namespace Quorvane

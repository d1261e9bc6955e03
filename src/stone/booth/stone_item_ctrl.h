#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "stone/records/stone.h"

namespace Quorvane {

class DragStone;

/// The component on every stone in play, which owns its record.
class StoneItemCtrl final : public Component { // UNBUILT
public:
    Ref<Component> RotateStone;
    Ref<Quorvane::DragStone> DragStone;
    std::shared_ptr<UStone> uStone = std::make_shared<UStone>();
};

} // namespace Quorvane

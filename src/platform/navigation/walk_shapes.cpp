/*
 * Hands each walk shape to the path service when it is enabled and withdraws it when disabled.
 */
#include "platform/navigation/walk_shapes.h"

#include "platform/navigation/path_service.h"

namespace Quorvane {

REGISTER_COMPONENT(WalkArea);
REGISTER_COMPONENT(WalkObstacle);

void WalkShape::OnEnable() {
    Service<PathService>().Add(*this);
}

void WalkShape::OnDisable() {
    Service<PathService>().Remove(*this);
}

} // namespace Quorvane

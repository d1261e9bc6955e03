/*
 * Adds the lamp to the stage while it is enabled and removes it when disabled.
 */
#include "platform/render/lamp.h"

#include "platform/core/services.h"
#include "platform/render/stage.h"

namespace Quorvane {

REGISTER_COMPONENT(Lamp);

void Lamp::OnEnable() {
    Service<Stage>().Add(*this);
}

void Lamp::OnDisable() {
    Service<Stage>().Remove(*this);
}

} // namespace Quorvane

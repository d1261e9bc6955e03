/*
 * Keeps drawables and sorting groups registered with the stage exactly between OnEnable and
 * OnDisable.
 */
#include "platform/render/drawable.h"

#include "platform/core/services.h"
#include "platform/render/stage.h"
#include "platform/scene/node.h"

namespace Quorvane {

REGISTER_COMPONENT(SortingGroup);

Vec3 Drawable::Middle() const {
    return GetNode().Position();
}

void Drawable::OnEnable() {
    // Enabling again overwrites the number, so a drawable switched off and on loses its earlier
    // place among equals.
    sequence_ = Service<Stage>().Add(*this);
}

void Drawable::OnDisable() {
    Service<Stage>().Remove(*this);
}

void SortingGroup::OnEnable() {
    Service<Stage>().Add(*this);
}

void SortingGroup::OnDisable() {
    Service<Stage>().Remove(*this);
}

} // namespace Quorvane

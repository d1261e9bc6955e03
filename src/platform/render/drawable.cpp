#include "platform/render/drawable.h"

#include "platform/core/services.h"
#include "platform/render/stage.h"

namespace Quorvane {

REGISTER_COMPONENT(SortingGroup);

void Drawable::OnEnable() {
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

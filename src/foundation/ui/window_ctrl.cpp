/*
 * Switches the "Lock" node under the current world's WindowCtrl, which must therefore exist.
 */
#include "foundation/ui/window_ctrl.h"

#include "platform/scene/world.h"

namespace Quorvane {

REGISTER_COMPONENT(WindowCtrl);

void WindowCtrl::SetLocked(bool locked) {
    World::Current().FindComponent<WindowCtrl>()->GetNode().Find("Lock")->SetActive(locked);
}

} // namespace Quorvane

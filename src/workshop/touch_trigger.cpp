/*
 * Makes the node's collider, which must exist, a trigger on creation, and passes its contacts to
 * OnTouch: entering and staying as true, leaving as false, and just for nodes on the chosen
 * layers.
 */
#include "workshop/touch_trigger.h"

#include "platform/physics/collider.h"

namespace Quorvane {

void TouchTrigger::OnCreate() {
    const Ref<Collider> collider = GetComponent<Collider>();
    collider->isTrigger = true;
    const auto onTouch = [this](Collider& other) { Report(other, true); };
    collider->contactEntered.Add(this, onTouch);
    collider->contactStayed.Add(this, onTouch);
    collider->contactExited.Add(this, [this](Collider& other) { Report(other, false); });
}

void TouchTrigger::Report(const Collider& other, bool touches) {
    if (Layers().Contains(other.GetNode().GetLayer()))
        OnTouch(touches);
}

} // namespace Quorvane

/*
 * Makes the first collider of a list the family mark of them all.
 */
#include "platform/physics/collider.h"

namespace Quorvane {

void Collider::IgnoreEachOther(const std::vector<Ref<Collider>>& colliders) {
    // An empty list never reaches front().
    for (const Ref<Collider>& collider : colliders)
        collider->family_ = colliders.front();
}

} // namespace Quorvane

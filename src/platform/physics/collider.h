#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

/// A shape that queries find by its node's layer, for as long as it is enabled on an active node.
///
/// In each fixed step, a trigger and whatever it touches both hear of the contact, with the other as the argument.
/// All exits are raised before any entry or stay.
class Collider : public Component {
public:
    /// None of these will ever be in contact with another of them.
    static void IgnoreEachOther(const std::vector<Ref<Collider>>& colliders);
    bool Ignores(const Collider& other) const { return family_ && family_ == other.family_; }

    bool isTrigger = false;
    Event<Collider&> contactEntered;
    Event<Collider&> contactStayed;
    Event<Collider&> contactExited;

    COMPONENT_FIELDS(Component, isTrigger)

private:
    /// The first of the colliders that ignore each other.
    Ref<Collider> family_;
};

} // namespace Quorvane

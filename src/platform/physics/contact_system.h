#pragma once

#include <vector>

#include "platform/scene/roster.h"
#include "platform/scene/world.h"

namespace Quorvane {

class Collider;
class Collider2D;
class Collider3D;

/// Knows every running collider, and tells triggers of their contacts in each fixed step.
class ContactSystem final : public System {
public:
    ContactSystem() : System(FramePhase::Physics) {}

    void Step() override;

    Roster<Collider2D> flat;
    Roster<Collider3D> solid;

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> touched;

        bool operator==(const Contact& other) const;
    };

    template <class Placed, class T>
    void FindContacts(Roster<T>& roster);
    static void Raise(const Contact& contact, Event<Collider&> Collider::*event);

    std::vector<Contact> contacts_;
};

} // namespace Quorvane

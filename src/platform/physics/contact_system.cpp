/*
 * Finds the colliders that each trigger overlaps, and tells both sides. Step sets the last
 * contacts aside, gathers new ones from the flat and the solid roster, and compares the two lists:
 * a contact only in the old one has exited, one only in the new one has entered, and one in both
 * has stayed. The search ends before the first listener runs, so whatever a listener moves counts
 * from the next step on.
 */
#include "platform/physics/contact_system.h"

#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_3d.h"

namespace Quorvane {
namespace {

// A collider with its place in the world, worked out once for all the pairs that it is in.

struct PlacedFlat {
    explicit PlacedFlat(Collider2D& placed) : collider(&placed), shape(placed.WorldShape()), extent(shape.Extent()) {}

    bool Touches(const PlacedFlat& other) const { return extent.Overlaps(other.extent) && shape.Overlaps(other.shape); }

    Collider2D* collider;
    // The constructor works out the extent from the shape, so the shape must stay declared first.
    Shape2D shape;
    Rect extent;
};

struct PlacedSolid {
    explicit PlacedSolid(Collider3D& placed) : collider(&placed), extent(placed.WorldBounds()) {}

    bool Touches(const PlacedSolid& other) const {
        return Solids::Overlap(extent, other.extent) && collider->Touches(*other.collider);
    }

    Collider3D* collider;
    Bounds extent;
};

} // namespace

// A pair is the same either way round. Otherwise two triggers that changed places in the roster
// would seem to part and meet anew.
bool ContactSystem::Contact::operator==(const Contact& other) const {
    return (trigger == other.trigger && touched == other.touched) ||
           (trigger == other.touched && touched == other.trigger);
}

template <class Placed, class T>
void ContactSystem::FindContacts(Roster<T>& roster) {
    size_t count = 0;
    bool anyTrigger = false;
    roster.ForEach([&](const T& collider) {
        ++count;
        anyTrigger = anyTrigger || collider.isTrigger;
    });
    // Contacts need a trigger, so without one no collider is placed in the world at all.
    if (!anyTrigger)
        return;

    std::vector<Placed> all;
    all.reserve(count);
    roster.ForEach([&](T& collider) { all.emplace_back(collider); });
    // With triggers A and B and a plain collider C, in that order and all touching, this lists
    // A-B, A-C and B-C.
    for (const Placed& trigger : all) {
        if (!trigger.collider->isTrigger)
            continue;
        for (const Placed& other : all) {
            if (!trigger.Touches(other) || trigger.collider->Ignores(*other.collider))
                continue;
            // Two triggers meet twice in these loops, and each meets itself.
            if (!other.collider->isTrigger || &trigger < &other)
                contacts_.push_back({trigger.collider, other.collider});
        }
    }
}

void ContactSystem::Step() {
    const std::vector<Contact> before = std::exchange(contacts_, {});
    FindContacts<PlacedFlat>(flat);
    FindContacts<PlacedSolid>(solid);

    for (const Contact& contact : before) {
        if (std::ranges::find(contacts_, contact) == contacts_.end())
            Raise(contact, &Collider::contactExited);
    }
    for (const Contact& contact : contacts_) {
        // An earlier listener may have taken one of the two away, as a sweeper does with the coins around.
        if (!contact.trigger || !contact.touched || !contact.trigger->IsRunning() || !contact.touched->IsRunning())
            continue;
        const bool isNew = std::ranges::find(before, contact) == before.end();
        Raise(contact, isNew ? &Collider::contactEntered : &Collider::contactStayed);
    }
}

void ContactSystem::Raise(const Contact& contact, Event<Collider&> Collider::*event) {
    // The trigger hears first. Both sides are checked again before each call, as the first
    // listener may have removed either. The other one need only exist, not run, so that a listener
    // still hears of a contact that ended because the other was disabled.
    for (const auto& [listener, other] : {contact, Contact{contact.touched, contact.trigger}}) {
        if (listener && other && listener->IsRunning())
            (*listener.*event).Raise(*other);
    }
}

} // namespace Quorvane

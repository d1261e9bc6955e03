#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Remembers where a slot of the booth rests, since its animations carry it away.
class StoneSlotTrans final : public Component {
public:
    /// Takes off the animator that the visit has added, and returns the slot to its place.
    void PutBack();

private:
    void OnCreate() override { vec = GetNode().LocalPosition(); }

    Vec3 vec{0};
};

} // namespace Quorvane

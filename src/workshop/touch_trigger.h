#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Collider;

/// Makes the collider on its node a trigger, and hears when it touches something on certain layers.
class TouchTrigger : public Component {
    virtual LayerMask Layers() const = 0;
    /// True in every physics step of a contact, and false when one ends.
    virtual void OnTouch(bool touches) = 0;

    void OnCreate() final;
    void Report(const Collider& other, bool touches);
};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Marks where a walker stands and which way it then faces. It is invisible in play.
class Arrow final : public Component {
public:
    /// By the node's own turn: left at 90 degrees, down at 180, right at 270, and up at any other angle.
    Vec2 Forward() const;

private:
    void OnCreate() override;
};

} // namespace Quorvane

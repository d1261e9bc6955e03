#pragma once

#include <vector>

#include "platform/animation/animator.h"

namespace Quorvane {

/// A tour bus, which drives up the street that the player is looking at, lets out its load of visitors and leaves.
class TourBusCtrl final : public Component {
public:
    void Init();

    COMPONENT_FIELDS(Component, animators)

private:
    void OnCreate() override;
    Routine SetupBus();
    void NewVisitor();

    std::vector<std::shared_ptr<AnimationController>> animators; ///< The drive along each street, by `expand`.
    Ref<Node> getOutPoint;
    Ref<Animator> animator;
    int expand = 0;
};

} // namespace Quorvane

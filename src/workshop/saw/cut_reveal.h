#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Animator;
class SlicedStone;

/// Stages the opening of a stone: the view swings from beside the blade to square before the face, and jade sheds
/// light of its own colour.
class CutReveal final : public Component {
public:
    void Play(const SlicedStone& half);

    /// Has the clip "Reveal".
    Ref<Animator> view;
    /// Inactive effects, of which one is copied for each cut.
    Ref<Node> jadeLight;
    Ref<Node> rockDust;

    COMPONENT_FIELDS(Component, view, jadeLight, rockDust)
};

} // namespace Quorvane

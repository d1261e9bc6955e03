#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Quorvane {

class StoneSaw;
struct NotifyArgs;

/// A line along a blade's forward axis that meets a stone for as long as the blade is in it. It reaches `hitLength`
/// ahead of the edge, and as far behind as the stone is deep.
class BladeLine : public Component {
public:
    float hitLength = 0.03f;

    COMPONENT_FIELDS(Component, hitLength)

protected:
    /// Measures a stone that has just come within reach, between its near side and the side that faces `farSide`.
    void MeasureStone(const Node& edge, Vec3 farSide);

    /// False while no stone has been measured.
    bool MeetsStone(const Node& edge) const;

    std::optional<Vec3> startPoint;

private:
    Vec3 EndOf(const Node& edge) const { return edge.Position() + edge.Forward() * hitLength; }
};

/// Tells the saw above it when the stone enters the blade, and when it is through.
class EdgeCollider final : public BladeLine {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnStoneDragged(const NotifyArgs& args);

    Ref<StoneSaw> electricSaw;
    bool enter = false;
};

} // namespace Quorvane

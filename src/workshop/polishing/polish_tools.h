#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

/// Turns the piece that is being polished, so that every side comes under the finger.
class PolishRotatorV2 final : public Component {
public:
    void Play() { playing = true; }
    void Stop() { playing = false; }

    /// Degrees a second.
    float m_Speed = 40;

    COMPONENT_FIELDS(Component, m_Speed)

private:
    void Update() override;

    bool playing = false;
};

/// The tool under the finger. It throws dust and whines in short bursts, for as long as it takes something off.
class PolishGrinderV2 final : public Component {
public:
    void Move(Vec2 fingerPoint);
    /// The handle leans away from `pivot`.
    void PlayPolishing(Ref<Node> pivot);
    void StopPolishing();

    Ref<Node> m_Handle;
    Ref<Node> m_Header;
    /// Of the head, in degrees a second.
    float m_Speed = 500;
    /// From the finger, on the screen.
    Vec2 m_Offset{-80, 220};
    std::vector<Ref<Node>> m_Particles;

    COMPONENT_FIELDS(Component, m_Handle, m_Header, m_Speed, m_Offset, m_Particles)

private:
    void Update() override;
    void LateUpdate() override;
    void SetGrinding(bool isGrinding);

    bool m_Polishing = false;
    float m_PlayTime = 0;
    Ref<Node> m_Pivot;
};

/// Puts a node under a point of the screen, as far from the polishing camera as it was.
void MoveUnderScreenPoint(Node& node, Vec2 screenPoint);

} // namespace Quorvane

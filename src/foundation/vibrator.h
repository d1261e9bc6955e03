#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The short buzz of a tool at work.
struct Vibration {
    void Vibrate() const;
};

/// Thins the tools' stream of requests to five vibrations a second. The boot scene brings it.
class Vibrator final : public Component {
public:
    /// May be called in every frame.
    static void Trigger();

    /// The player's vibration switch. It does nothing before the component exists.
    static void SetEnabled(bool enabled);

private:
    static constexpr float DURATION = 0.2f;

    void OnCreate() override;
    void Update() override;
    void Vibrate();

    Vibration m_Vibration;
    float m_Timer = 0;
};

} // namespace Quorvane

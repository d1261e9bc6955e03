#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Spins a blade about its own x axis.
class SawRotate final : public Component {
public:
    /// Degrees a second.
    float rotateSpeed = 1000;

    COMPONENT_FIELDS(Component, rotateSpeed)

private:
    void Update() override;
};

/// Shows and hides the sparks of a cut.
class SliceVFX final : public Component {
public:
    void Show();
    /// A `Show` during the delay cancels this.
    void Hide(float delay = 0);

    Ref<Node> VFS;
    bool bPlaying = false;

    COMPONENT_FIELDS(Component, VFS)

private:
    void OnCreate() override { Hide(); }
    Routine HideAfter(float delay);

    bool hidding = false;
};

/// Keeps the saw's lifting table under the stone in the slot.
class SawCradle final : public Component {
public:
    Ref<Node> slot;

    COMPONENT_FIELDS(Component, slot)

private:
    void LateUpdate() override;
};

} // namespace Quorvane

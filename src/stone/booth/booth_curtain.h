#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// The screen that falls behind a stone taken up for a closer look, as a child of the booth's camera. Once it hangs
/// in full, nothing behind it shows, so the camera sees no further than the curtain: the stall and the stones on the
/// shelves are not drawn, only to be covered.
class BoothCurtain final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// How far the camera sees while the curtain is not yet down.
    float openFarClip_ = 0;
};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The garden's scene: its tree slots, its daily roll of birds and its taps.
class VillaLibCtrl final : public SingletonForMono<VillaLibCtrl> {
public:
    void Startup() override;

    /// Opens the koi window, as a tap on the pond does.
    void OnClick();

    Ref<Node> FishGame; ///< The pond.
};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The koi pond, which turns fish food into essence.
class FishPondCtrl final : public SingletonForMono<FishPondCtrl> {
public:
    void Startup() override;
    void FeedFish();

    bool isEnterFishPond = false; ///< Whether the player is in the garden.
};

} // namespace Quorvane

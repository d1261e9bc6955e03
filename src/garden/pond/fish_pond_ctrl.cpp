#include "garden/pond/fish_pond_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(FishPondCtrl);

void FishPondCtrl::Startup() {
    // UNBUILT
}

void FishPondCtrl::FeedFish() {
    // UNBUILT
}

} // namespace Quorvane

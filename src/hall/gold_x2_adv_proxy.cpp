#include "hall/gold_x2_adv_proxy.h"

namespace Quorvane {

void GoldX2AdvProxy::SetGoldX2Buff() {
    // UNBUILT
}

float GoldX2AdvProxy::LeaveProgress() const {
    return {}; // UNBUILT
}

} // namespace Quorvane

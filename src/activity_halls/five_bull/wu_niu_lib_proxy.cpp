#include "activity_halls/five_bull/wu_niu_lib_proxy.h"

namespace Quorvane {

void WuNiuLibProxy::ShowActivity(const UWuNiuRoomActivity& /*activity*/) {
    // UNBUILT
}

void WuNiuLibProxy::FightActivity(const std::shared_ptr<UWuNiuRoomActivity>& /*activity*/) {
    // UNBUILT
}

void WuNiuLibProxy::JumpTable(const UWuNiuRoomActivity& /*activity*/) {
    // UNBUILT
}

} // namespace Quorvane

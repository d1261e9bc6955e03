#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {

void VipSystemProxy::Startup() {
    // UNBUILT
}

void VipSystemProxy::CheckVipSystem(UVipSystem::EType /*type*/, int /*added*/) {
    // UNBUILT
}

bool VipSystemProxy::VipSyatemState() const {
    return {}; // UNBUILT
}

int VipSystemProxy::VipSystemRewards(int /*key*/) const {
    return {}; // UNBUILT
}

void VipSystemProxy::CurrentVipLevelStatus() {
    // UNBUILT
}

int VipSystemProxy::CheckHandleProgress(int /*key*/, int /*level*/) const {
    return {}; // UNBUILT
}

} // namespace Quorvane

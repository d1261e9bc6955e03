#include "dig/shop/dig_shop_proxy.h"

namespace Quorvane {

void DigShopProxy::Unlock() {
    // UNBUILT
}

void DigShopProxy::Upgrade() {
    // UNBUILT
}

void DigShopProxy::AddTimes(int /*added*/) {
    // UNBUILT
}

float DigShopProxy::RecoverRemainTime() const {
    return {}; // UNBUILT
}

} // namespace Quorvane

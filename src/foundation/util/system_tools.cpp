/*
 * Passes a request for the app's settings screen on to the `Desktop` service.
 */
#include "foundation/util/system_tools.h"

#include "platform/core/services.h"
#include "platform/host/desktop.h"

namespace Quorvane {

void SystemTools::OpenAppSetting() {
    Service<Desktop>().OpenAppSettings();
}

} // namespace Quorvane

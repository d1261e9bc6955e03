// UNBUILT: these give way to util/paths.cpp.
#include "foundation/util/paths.h"
#include "platform/core/services.h"
#include "platform/host/host.h"

namespace Quorvane::Util {

// Being weak, this yields at link time to an ordinary definition of the same function instead of
// clashing with it.
[[gnu::weak]] std::filesystem::path DataResourcePath() {
    return Service<Host>().PersistentFolder() / "PersistentData/Resources";
}

// An absolute fileName would replace the folder, as operator/ does.
[[gnu::weak]] std::filesystem::path GetDataBundlePath(std::string_view fileName) {
    return DataResourcePath() / "assetbundles" / fileName;
}

} // namespace Quorvane::Util

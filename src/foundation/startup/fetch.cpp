#include "foundation/startup/fetch.h"

#include "foundation/startup/damaged_file.h"
#include "foundation/startup/startup_ctrl.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/net/http.h"

namespace Quorvane {

Routine Fetch(std::string url, FetchedHandler use, std::function<void(const std::string& error)> fail) {
    const auto response = Service<Http>().Get(url);
    co_await response;
    if (response->Failed()) {
        fail(response->error);
        co_return;
    }
    try {
        use(response->body);
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// The routines are the controller's own, so the references to it hold for as long as they run.

void FetchPackaged(StartupCtrl& ctrl, const std::string& name, std::string errorFormat, FetchedHandler use) {
    const std::string url = Format("{0}/{1}/{2}", Util::PackagedFolderUrl(), Util::PlatformName, name);
    ctrl.StartRoutine(Fetch(url, std::move(use), [&ctrl, name, errorFormat](const std::string& error) {
        ctrl.Halt(DamagedFile(name, Format(errorFormat, name + ": " + error)));
    }));
}

void FetchFromServer(StartupCtrl& ctrl, const std::string& url, std::string errorFormat, FetchedHandler use) {
    ctrl.StartRoutine(Fetch(url, std::move(use), [&ctrl, errorFormat](const std::string& error) {
        Log::Warning("{}", Format(errorFormat, error));
        ctrl.OnReadServerFileError();
    }));
}

} // namespace Quorvane

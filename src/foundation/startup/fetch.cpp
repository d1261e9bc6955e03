#include "foundation/startup/fetch.h"

#include "foundation/startup/damaged_file.h"
#include "foundation/startup/startup_ctrl.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/net/http.h"
#include "platform/scene/routine.h"

namespace Quorvane {
namespace {

/// Waits for a file and hands it to `use`. When either fails, `fail` hears why.
Routine Fetch(std::shared_ptr<const HttpResponse> response, FetchedHandler use,
              std::function<void(const std::string& error)> fail) {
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

} // namespace

// The routines are the controller's own, so the references to it hold for as long as they run.

void FetchPackaged(StartupCtrl& ctrl, const std::string& name, std::string errorFormat, FetchedHandler use) {
    const std::string url = Format("{0}/{1}/{2}", Util::PackagedFolderUrl(), Util::PlatformName, name);
    ctrl.StartRoutine(
        Fetch(Service<Http>().ReadPackaged(url), std::move(use), [&ctrl, name, errorFormat](const std::string& error) {
            ctrl.Halt(DamagedFile(name, Format(errorFormat, name + ": " + error)));
        }));
}

void FetchFromServer(StartupCtrl& ctrl, const std::string& url, std::string errorFormat, FetchedHandler use) {
    auto fail = [&ctrl, errorFormat](const std::string& error) {
        Log::Warning("{}", Format(errorFormat, error));
        ctrl.OnReadServerFileError();
    };
    ctrl.StartRoutine(Fetch(Service<Http>().Get(url, kContentServerReach), std::move(use), std::move(fail)));
}

} // namespace Quorvane

#include "foundation/startup/fetch.h"

#include "foundation/startup/damaged_file.h"
#include "foundation/startup/startup_ctrl.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/net/http.h"
#include "platform/net/secure_address.h"

namespace Quorvane {
namespace {

constexpr const char* kNotSecure = "the content server's address is neither https nor on this machine";

/// Fails as a fetch does, on a later frame, so that the state that asked is not left while it is entered.
Routine FailLater(std::string error, std::function<void(const std::string& error)> fail) {
    co_await NextFrame();
    fail(error);
}

} // namespace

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
    auto fail = [&ctrl, errorFormat](const std::string& error) {
        Log::Warning("{}", Format(errorFormat, error));
        ctrl.OnReadServerFileError();
    };
    // The server's files and the digests that check them come over the same channel, so nobody on the way may be
    // able to change it.
    if (IsSecureAddress(url, PlainLoopback::Allowed))
        ctrl.StartRoutine(Fetch(url, std::move(use), std::move(fail)));
    else
        ctrl.StartRoutine(FailLater(kNotSecure, std::move(fail)));
}

} // namespace Quorvane

#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace Quorvane {

class StartupCtrl;

using FetchedHandler = std::function<void(const std::string& bytes)>;

/// Fetches a file and hands it to `use`. When either fails, `fail` hears why.
Routine Fetch(std::string url, FetchedHandler use, std::function<void(const std::string& error)> fail);

/// Fetches a file of the package's platform folder. When that or `use` fails, start-up halts with `errorFormat`.
void FetchPackaged(StartupCtrl& ctrl, const std::string& name, std::string errorFormat, FetchedHandler use);

/// Fetches a file of the content server. When that or `use` fails, start-up goes on without the server.
void FetchFromServer(StartupCtrl& ctrl, const std::string& url, std::string errorFormat, FetchedHandler use);

} // namespace Quorvane

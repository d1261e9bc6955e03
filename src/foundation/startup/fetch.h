#pragma once

#include <functional>
#include <string>

#include "platform/net/secure_address.h"

namespace Quorvane {

class StartupCtrl;

using FetchedHandler = std::function<void(const std::string& bytes)>;

/// The server's files and the digests that check them come over the same channel, so nobody on the way may be able to
/// change it: https, or plain http that stays on this machine.
inline constexpr PlainLoopback kContentServerReach = PlainLoopback::Allowed;

/// Fetches a file of the package's platform folder. When that or `use` fails, start-up halts with `errorFormat`.
void FetchPackaged(StartupCtrl& ctrl, const std::string& name, std::string errorFormat, FetchedHandler use);

/// Fetches a file of the content server. When that or `use` fails, start-up goes on without the server.
void FetchFromServer(StartupCtrl& ctrl, const std::string& url, std::string errorFormat, FetchedHandler use);

} // namespace Quorvane

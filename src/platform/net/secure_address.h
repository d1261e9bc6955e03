#pragma once

#include <string_view>

namespace Quorvane {

/// Whether plain http to this machine counts as safe. Nobody else can read or change it on the way, and test servers
/// need no certificate there; but a process of another user of the machine could be listening in the server's place.
enum class PlainLoopback { Refused, Allowed };

/// Whether what goes to `url` and comes back can be neither read nor changed on the way: an https address, or where
/// allowed plain http to a loopback address (127.0.0.0/8, "localhost" or [::1]). Anything unusual in the address, such
/// as a user name before the host, counts as another machine.
bool IsSecureAddress(std::string_view url, PlainLoopback plainLoopback);

/// Whether an http or https address names this machine, by the same reading of the host as IsSecureAddress.
bool IsLoopbackAddress(std::string_view url);

} // namespace Quorvane

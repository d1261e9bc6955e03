#pragma once

#include "platform/host/settings.h"
#include "platform/net/secure_address.h"
#include "platform/scene/world.h"

#include <optional>

namespace Quorvane {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> postBody;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Whether plain http to this machine may answer; https always may. The address and every address that a
    /// redirect leads to are held to this one rule.
    PlainLoopback plainLoopback = PlainLoopback::Refused;
};

/// Fills up between frames. A routine waits for it with `co_await response`.
struct HttpResponse {
    bool done = false;
    /// From 0 to 1; stays 0 until the end when the server names no size.
    float progress = 0;
    /// Why it failed: no connection, a bad certificate, silence or an error status. Empty on success.
    std::string error;
    /// Whatever was received, also with an error status.
    std::string body;

    bool IsDone() const { return done; }
    bool Failed() const { return !error.empty(); }
};

/// Sends HTTP and HTTPS requests without blocking; certificates are always checked. Every request of the game goes
/// through here, so that no address escapes the check of IsSecureAddress: a download follows a redirect only where its
/// new address passes the same rule as the first, and a POST follows none. Requests to this machine
/// go past any proxy. No response is done before the next frame.
///
///     const auto response = Service<Http>().Get(url, PlainLoopback::Allowed);
///     co_await response;
class Http final : public System {
public:
    Http();
    ~Http() override;

    std::shared_ptr<const HttpResponse> Get(std::string url, PlainLoopback plainLoopback) {
        return Send({.url = std::move(url), .plainLoopback = plainLoopback});
    }
    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);
    /// Reads a "file://" address as a request would, but only inside the packaged folder.
    std::shared_ptr<const HttpResponse> ReadPackaged(const std::string& url);

private:
    struct Pool;

    void Step() override;

    std::unique_ptr<Pool> pool_;
};

/// A desktop cannot tell, so this is a setting.
inline Reachability CurrentReachability() {
    return Service<Settings>().network.reachability;
}

} // namespace Quorvane

#pragma once

#include "platform/host/settings.h"
#include "platform/scene/world.h"

#include <optional>

namespace Quorvane {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> postBody;
    std::vector<std::pair<std::string, std::string>> headers;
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

/// Sends HTTP and HTTPS requests without blocking; certificates are always checked. A "file://" address reads a file,
/// but only inside the packaged folder. No response is done before the next frame.
///
///     const auto response = Service<Http>().Get(url);
///     co_await response;
class Http final : public System {
public:
    Http();
    ~Http() override;

    std::shared_ptr<const HttpResponse> Get(std::string url) { return Send({std::move(url)}); }
    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);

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

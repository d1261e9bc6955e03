#pragma once

#include <mutex>

#include "platform/net/md5.h"
#include "support/loopback_server.h"

namespace Quorvane {

inline constexpr const char* kLoginReply =
    R"({"code":0,"data":{"token":"T0KEN","uid":41,"userid":"u7","sdkid":"s","timestamp":"soon"}})";

/// Checks each request's signature as the real back end does, and then gives whatever reply the test has chosen.
class FakeBackend {
public:
    FakeBackend() {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            const std::string signedText =
                "appid=APP1D&body=" + request.body + "&signkey=S3CRET&time=" + request.get_header_value("time") + "&";
            const bool genuine = request.get_header_value("sign") == Md5Hex(signedText);
            response.status = status_;
            response.body = genuine ? reply_ : R"({"code":"forged"})";
        });
        url = server_.Start();
    }

    void Answer(std::string reply, int status = 200) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
        status_ = status;
    }

    std::vector<httplib::Request> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string url;

private:
    std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    std::string reply_ = kLoginReply;
    int status_ = 200;
    LoopbackServer<> server_;
};

} // namespace Quorvane

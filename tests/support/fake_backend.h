#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/host/temp_folder.h"
#include "platform/net/md5.h"
#include "support/loopback_server.h"
#include "support/self_signed_certificate.h"

namespace Quorvane {

inline constexpr const char* kLoginReply =
    R"({"code":0,"data":{"token":"T0KEN","uid":41,"userid":"u7","sdkid":"s","timestamp":"soon"}})";

/// An encrypted server that checks each request's signature as the real back end does, and then gives whatever reply
/// the test has chosen. The game trusts it only once `certificate` is set as `network.ca_file`.
class FakeBackend {
    // First, since the certificate goes into it.
    TempFolder folder_;

public:
    FakeBackend() {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request);
            const std::string signedText =
                "appid=APP1D&body=" + request.body + "&signkey=S3CRET&time=" + request.get_header_value("time") + "&";
            const bool genuine = request.get_header_value("sign") == Md5Hex(signedText);
            response.status = status_;
            response.body = genuine ? reply_ : R"({"code":"forged"})";
            // Silent until the time is up or the test is over.
            released_.wait_for(lock, silence_, [this] { return closing_; });
        });
        url = server_.Start();
    }

    ~FakeBackend() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        released_.notify_all();
    }

    /// The reply, after `silence` without a word.
    void Answer(std::string reply, int status = 200, std::chrono::milliseconds silence = {}) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
        status_ = status;
        silence_ = silence;
    }

    std::vector<httplib::Request> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string url;
    const std::string certificate = Certificate(folder_);

private:
    static std::string Certificate(const TempFolder& folder) {
        WriteCertificate(folder / "backend.pem");
        return folder / "backend.pem";
    }

    std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    std::string reply_ = kLoginReply;
    int status_ = 200;
    std::chrono::milliseconds silence_{};
    std::condition_variable released_;
    bool closing_ = false;
    LoopbackServer<httplib::SSLServer> server_{certificate.c_str(), certificate.c_str()};
};

} // namespace Quorvane

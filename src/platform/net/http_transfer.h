#pragma once

#include "platform/host/settings.h"
#include "platform/net/http.h"

#include <curl/curl.h>

namespace Quorvane {

/// One exchange with a server, in the HTTP library's hands until it is destroyed.
class HttpTransfer {
public:
    /// Throws when the request cannot be sent as it stands.
    HttpTransfer(CURLM* pool, const HttpRequest& request, const Settings::Network& network,
                 std::shared_ptr<HttpResponse> response);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    void ReportProgress();
    /// False where the exchange goes on at the address that a redirect gave.
    bool Finish(CURLcode result);

private:
    void AddHeader(const std::string& name, const std::string& value);
    void SetLimits(const Settings::Network& network);
    /// Throws, before anything is sent, when the address fails the request's rule.
    void Aim(const std::string& url, std::string_view which);
    void FollowRedirect(const std::string& next);

    CURLM* pool_;
    std::shared_ptr<HttpResponse> response_;
    PlainLoopback plainLoopback_;
    bool followsRedirects_;
    int redirects_ = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Quorvane

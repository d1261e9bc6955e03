#include "platform/net/http_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvane {
namespace {

constexpr size_t kLargestBody = size_t{256} << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstFailureStatus = 300;

size_t Receive(char* bytes, size_t, size_t count, void* response) {
    auto& body = static_cast<HttpResponse*>(response)->body;
    if (body.size() + count > kLargestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* pool, const HttpRequest& request, const Settings::Network& network,
                           std::shared_ptr<HttpResponse> response)
    : pool_(pool), response_(std::move(response)) {
    if (!pool_ || !handle_)
        throw std::runtime_error("the HTTP library did not start");
    for (const auto& [name, value] : request.headers)
        AddHeader(name, value);

    curl_easy_setopt(Handle(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, response_.get());
    if (request.postBody) {
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, request.postBody->data());
    } else {
        // Only downloads follow redirects, and never from an encrypted connection to a plain one.
        curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("http:") ? "http,https" : "https");
    }
    SetLimits(network);
    if (const CURLMcode result = curl_multi_add_handle(pool_, Handle()); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(pool_, Handle());
}

void HttpTransfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != line.npos)
        throw std::runtime_error(fmt::format("the header \"{}\" holds a line break", name));
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void HttpTransfer::SetLimits(const Settings::Network& network) {
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    if (!network.trustedCertificates.empty())
        curl_easy_setopt(Handle(), CURLOPT_CAINFO, network.trustedCertificates.c_str());

    // The time-out is for silence, not for the whole transfer, so that a long download on a slow line may finish.
    const long seconds = std::max(1L, std::lround(network.timeoutSeconds));
    curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
}

void HttpTransfer::ReportProgress() {
    curl_off_t expected = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected > 0)
        response_->progress = std::min(1.f, static_cast<float>(response_->body.size()) / static_cast<float>(expected));
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK)
        response_->error = curl_easy_strerror(result);
    else if (status >= kFirstFailureStatus)
        response_->error = fmt::format("HTTP status {}", status);
    else
        response_->progress = 1;
    response_->done = true;
}

} // namespace Quorvane

/*
 * Carries one request through libcurl's multi interface and fills the shared response. The
 * constructor sets up the easy handle and adds it to the pool; from then on the pool's owner
 * drives it, asks for progress and calls Finish when libcurl reports the end. Finish either closes
 * the response or sends the same handle on to a redirect's address, in which case the transfer
 * must stay alive.
 */
#include "platform/net/http_transfer.h"

#include "platform/net/secure_address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvane {
namespace {

constexpr size_t kLargestBody = size_t{256} << 20;
constexpr int kMostRedirects = 5;
// Not 400, because a redirect that is not followed, or a 304, brings no usable answer either.
constexpr long kFirstFailureStatus = 300;
/// The statuses that send a download on to another address; the others of their hundred are answers.
constexpr long kRedirectStatuses[] = {301, 302, 303, 307, 308};

size_t Receive(char* bytes, size_t, size_t count, void* response) {
    auto& body = static_cast<HttpResponse*>(response)->body;
    // Taking fewer bytes than were offered makes libcurl abort the transfer with a write error,
    // which Finish then reports.
    if (body.size() + count > kLargestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* pool, const HttpRequest& request, const Settings::Network& network,
                           std::shared_ptr<HttpResponse> response)
    : pool_(pool),
      response_(std::move(response)),
      plainLoopback_(request.plainLoopback),
      followsRedirects_(!request.postBody) {
    // A throw from here on skips the destructor, but the members still free the handle and the
    // header list.
    if (!pool_ || !handle_)
        throw std::runtime_error("the HTTP library did not start");
    Aim(request.url, "the address");
    for (const auto& [name, value] : request.headers)
        AddHeader(name, value);

    // libcurl keeps only the pointer to this list. headers_ is declared before handle_ and so is
    // destroyed after it.
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, response_.get());
    if (request.postBody) {
        // The size has to be set before the copy is made; otherwise libcurl would measure the body
        // as a C string and stop at its first zero byte.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, request.postBody->data());
    }
    SetLimits(network);
    if (const CURLMcode result = curl_multi_add_handle(pool_, Handle()); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
}

HttpTransfer::~HttpTransfer() {
    // Must come before handle_ is cleaned up, which happens once this body has run. After a failed
    // redirect the handle may already be out of the pool, and then this does nothing.
    curl_multi_remove_handle(pool_, Handle());
}

void HttpTransfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break in a name or value would let it add header lines of its own.
    if (line.find_first_of("\r\n") != line.npos)
        throw std::runtime_error(fmt::format("the header \"{}\" holds a line break", name));
    // Appending to a list that is not empty returns the same head, so it is released first, or
    // reset would free the list it is given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void HttpTransfer::SetLimits(const Settings::Network& network) {
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    if (!network.trustedCertificates.empty())
        curl_easy_setopt(Handle(), CURLOPT_CAINFO, network.trustedCertificates.c_str());

    // The time-out is for silence, not for the whole transfer, so that a long download on a slow line may finish.
    const long seconds = std::max(1L, std::lround(network.timeoutSeconds));
    // At least 1, since 0 would mean libcurl's own default here and no limit at all below. A
    // setting of 0.2 rounds to 0 and is raised to 1.
    curl_easy_setopt(Handle(), CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_TIME, seconds);
    // Together with the time above: fewer than 1 byte a second for that long ends the transfer.
    curl_easy_setopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
}

void HttpTransfer::ReportProgress() {
    curl_off_t expected = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The size is -1 while unknown. With 50 of 200 bytes received, progress is 0.25.
    if (expected > 0)
        response_->progress = std::min(1.f, static_cast<float>(response_->body.size()) / static_cast<float>(expected));
}

// Returns true when the response is done and the transfer can be dropped. A transport failure
// comes first, as the status means little then; a POST answered with 303 falls through to the
// status error.
bool HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    const char* location = nullptr;
    // libcurl gives the absolute address here because it was not told to follow redirects itself.
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &location);
    const bool redirected = location && std::ranges::count(kRedirectStatuses, status) > 0;

    if (result != CURLE_OK) {
        response_->error = curl_easy_strerror(result);
    } else if (redirected && followsRedirects_) {
        try {
            // The call copies the location into a string, which matters because libcurl owns the
            // original and the handle is about to be reused.
            FollowRedirect(location);
            return false;
        } catch (const std::runtime_error& error) {
            response_->error = error.what();
        }
    } else if (status >= kFirstFailureStatus) {
        response_->error = fmt::format("HTTP status {}", status);
    } else {
        response_->progress = 1;
    }
    response_->done = true;
    return true;
}

void HttpTransfer::Aim(const std::string& url, std::string_view which) {
    if (!IsSecureAddress(url, plainLoopback_)) {
        throw std::runtime_error(plainLoopback_ == PlainLoopback::Allowed
                                     ? fmt::format("{} is neither https nor on this machine", which)
                                     : fmt::format("{} does not begin with https://", which));
    }
    curl_easy_setopt(Handle(), CURLOPT_URL, url.c_str());
    // What goes to this machine never leaves it, so a proxy could only read it. Elsewhere the environment decides.
    curl_easy_setopt(Handle(), CURLOPT_PROXY, IsLoopbackAddress(url) ? "" : static_cast<const char*>(nullptr));
}

/// Follows by hand, so that each new address is checked before anything is sent to it: the HTTP library's own
/// following can only be limited by scheme.
void HttpTransfer::FollowRedirect(const std::string& next) {
    // The fifth redirect is still followed, the sixth throws.
    if (++redirects_ > kMostRedirects)
        throw std::runtime_error(fmt::format("more than {} redirects", kMostRedirects));
    // A finished handle stays in the pool, and only taking it out and adding it again starts it
    // anew.
    curl_multi_remove_handle(pool_, Handle());
    Aim(next, "the address of a redirect");
    // Drops the redirect's own page, so that the body holds only the last answer.
    response_->body.clear();
    response_->progress = 0;
    if (const CURLMcode result = curl_multi_add_handle(pool_, Handle()); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
}

} // namespace Quorvane

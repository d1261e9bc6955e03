#include "platform/net/http.h"

#include "platform/host/files.h"
#include "platform/host/host.h"
#include "platform/net/http_transfer.h"

#include <list>

namespace Quorvane {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kFrameMilliseconds = 16;

std::string ReadPackagedFile(const std::filesystem::path& file) {
    const auto& folder = Service<Host>().PackagedFolder();
    const auto inside = Files::Inside(folder, file.lexically_normal().lexically_relative(folder).string());
    if (!inside)
        throw std::runtime_error(file.string() + " is not a packaged file");
    return Files::Read(*inside);
}

/// A response that is over before it began is still done only on the next frame, as every response is.
void FinishLater(const std::shared_ptr<HttpResponse>& response) {
    World::Current().Post([response] { response->done = true; });
}

} // namespace

/// Made with the first request to a server, so that a game that sends none never starts the library.
struct Http::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle{curl_multi_init(), curl_multi_cleanup};
    std::list<HttpTransfer> transfers;
};

Http::Http() : System(FramePhase::Replies) {}

Http::~Http() = default;

std::shared_ptr<const HttpResponse> Http::Send(const HttpRequest& request) {
    const auto response = std::make_shared<HttpResponse>();
    try {
        if (CurrentReachability() == Reachability::NotReachable) {
            response->error = "the network is not reachable";
        } else {
            if (!pool_)
                pool_ = std::make_unique<Pool>();
            pool_->transfers.emplace_back(pool_->handle.get(), request, Service<Settings>().network, response);
            return response;
        }
    } catch (const std::runtime_error& error) {
        response->error = error.what();
    }
    FinishLater(response);
    return response;
}

std::shared_ptr<const HttpResponse> Http::ReadPackaged(const std::string& url) {
    const auto response = std::make_shared<HttpResponse>();
    try {
        if (!url.starts_with(kFileScheme))
            throw std::runtime_error(url + " is not a file's address");
        response->body = ReadPackagedFile(url.substr(kFileScheme.size()));
        response->progress = 1;
    } catch (const std::runtime_error& error) {
        response->error = error.what();
    }
    FinishLater(response);
    return response;
}

void Http::Step() {
    if (!pool_ || pool_->transfers.empty())
        return;
    CURLM* pool = pool_->handle.get();
    // Headless frames take no real time, and would use up a script's patience before any server could answer.
    if (const Host* host = FindService<Host>(); !host || host->IsHeadless())
        curl_multi_poll(pool, nullptr, 0, kFrameMilliseconds, nullptr);

    int unused = 0;
    curl_multi_perform(pool, &unused);
    for (auto& transfer : pool_->transfers)
        transfer.ReportProgress();
    while (const CURLMsg* message = curl_multi_info_read(pool, &unused)) {
        const auto transfer = std::ranges::find(pool_->transfers, message->easy_handle, &HttpTransfer::Handle);
        if (transfer->Finish(message->data.result))
            pool_->transfers.erase(transfer);
    }
}

} // namespace Quorvane

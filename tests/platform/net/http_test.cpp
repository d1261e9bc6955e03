/*
 * Runs the HTTP client against servers on this machine and checks what it fetches, what it refuses
 * and which way a request takes. A request hands back a shared response at once, and the tests
 * then run until it is done. The redirect fixture adds an encrypted server whose certificate the
 * client is told to trust, so that one address can lead over several hops between the two.
 * Handlers run on the servers' threads, so what they count or record for a test is atomic or
 * locked.
 */
#include "platform/net/http.h"

#include "platform/core/text.h"
#include "platform/host/files.h"
#include "support/host_test.h"
#include "support/loopback_server.h"
#include "support/self_signed_certificate.h"

#include <atomic>
#include <cctype>
#include <future>
#include <mutex>
#include <thread>

namespace Quorvane {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public HostTest {
protected:
    HttpResponse Fetch(const HttpRequest& request) { return Await(Service<Http>().Send(request)); }

    // Even a refused request has to report after the call that made it, so a response that is done
    // already fails the test here.
    HttpResponse Await(const std::shared_ptr<const HttpResponse>& response) {
        EXPECT_FALSE(response->IsDone());
        EXPECT_TRUE(RunUntil([&] { return response->IsDone(); }));
        return *response;
    }

    LoopbackServer<> server;
};

TEST_F(HttpTest, ReportsProgressAndGivesUpOnAServerThatFallsSilent) {
    Set("network.timeout=1");
    // No value is ever set. The promise is destroyed when the test body ends, which releases the
    // waiting handler before the server, a member of the fixture, is torn down.
    std::promise<void> testOver;
    server.Get("/half", [over = testOver.get_future().share()](const Request&, Response& response) {
        // Two bytes are announced and one is sent, which holds the progress at 0.5 until the
        // client's timeout.
        response.set_content_provider(2, "text/plain", [over](size_t, size_t, httplib::DataSink& sink) {
            sink.write("x", 1);
            over.wait();
            return false;
        });
    });
    const auto response = Service<Http>().Get(server.Start() + "/half", PlainLoopback::Allowed);
    EXPECT_TRUE(RunUntil([&] { return response->progress == 0.5f && !response->IsDone(); }));
    EXPECT_TRUE(RunUntil([&] { return response->Failed(); }));
}

/// A plain and an encrypted server on loopback that redirect wherever a test says, and count who reaches the address
/// that no redirect may lead to.
class Redirects : public HttpTest {
protected:
    Redirects() {
        Set("network.ca_file=" + certificate);
        for (httplib::Server* each : {static_cast<httplib::Server*>(&server), static_cast<httplib::Server*>(&secure)}) {
            const std::string body = each == &server ? "plain" : "secure";
            each->Get("/file", [body](const Request&, Response& response) { response.body = body; });
            each->Get("/refused", [this](const Request&, Response&) { ++refusedReached; });
            const auto hop = [](const Request& request, Response& response) {
                response.set_redirect(request.get_param_value("to"));
            };
            each->Get("/hop", hop);
            each->Post("/hop", hop);
            // Relative, so that the address that the library makes of it is the one checked.
            each->Get(R"(/chain/(\d+))", [](const Request& request, Response& response) {
                const int left = std::stoi(request.matches[1]);
                response.set_redirect(left == 0 ? "/file" : fmt::format("/chain/{}", left - 1));
            });
        }
        plain = server.Start();
        encrypted = secure.Start();
    }

    /// The address of a redirect from `from` to `to`.
    static std::string Via(const std::string& from, const std::string& to) {
        // The target is escaped whole: ":" becomes "%3A" and "%" becomes "%25". Each hop decodes
        // one layer, so an address made here can itself be the target of another.
        std::string escaped;
        // The letter is unsigned because std::isalnum is undefined for negative values other than
        // EOF.
        for (const unsigned char letter : to)
            escaped += std::isalnum(letter) ? std::string(1, letter) : fmt::format("%{:02X}", letter);
        return from + "/hop?to=" + escaped;
    }

    static std::string Written(const std::string& certificate) {
        WriteCertificate(certificate);
        return certificate;
    }

    // Written before the encrypted server reads it.
    const std::string certificate = Written(data / "server.pem");
    LoopbackServer<httplib::SSLServer> secure{certificate.c_str(), certificate.c_str()};
    std::string plain;
    std::string encrypted;
    std::atomic<int> refusedReached = 0;
};

TEST_F(Redirects, ADownloadFollowsARedirectOnlyToAnAddressThatPassesItsRuleAndAPostFollowsNone) {
    // 0.0.0.0 reaches the plain server too, but it is not a loopback address: it stands for any other machine.
    const std::string elsewhere = ReplaceAll(plain, "127.0.0.1", "0.0.0.0");
    // A null body means that the fetch must fail. /chain/4 takes five redirects (3, 2, 1, 0 and
    // /file) and passes; /chain/5 takes six and fails. The nested address starts with a permitted
    // hop, so the rule has to hold at the second one too. The last case repeats as a POST an
    // address that passes as a GET.
    const struct {
        PlainLoopback rule;
        std::string url;
        const char* body;
        bool post = false;
    } cases[] = {
        {PlainLoopback::Allowed, Via(plain, plain + "/file"), "plain"},
        {PlainLoopback::Allowed, Via(plain, elsewhere + "/refused"), nullptr},
        {PlainLoopback::Allowed, Via(encrypted, encrypted + "/file"), "secure"},
        {PlainLoopback::Allowed, Via(encrypted, plain + "/file"), "plain"},
        {PlainLoopback::Allowed, Via(encrypted, elsewhere + "/refused"), nullptr},
        {PlainLoopback::Allowed, Via(plain, Via(encrypted, elsewhere + "/refused")), nullptr},
        {PlainLoopback::Allowed, plain + "/chain/4", "plain"},
        {PlainLoopback::Allowed, plain + "/chain/5", nullptr},
        {PlainLoopback::Refused, Via(encrypted, encrypted + "/file"), "secure"},
        {PlainLoopback::Refused, Via(encrypted, plain + "/refused"), nullptr},
        {PlainLoopback::Refused, Via(encrypted, encrypted + "/file"), nullptr, true},
    };
    for (const auto& [rule, url, body, post] : cases) {
        SCOPED_TRACE(url);
        HttpRequest request{.url = url, .plainLoopback = rule};
        if (post)
            request.postBody = "{}";
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.Failed(), !body) << response.error;
        if (body)
            EXPECT_EQ(response.body, body);
    }
    // A failed response alone would not show that the forbidden address was left unasked.
    EXPECT_EQ(refusedReached, 0);
}

/// Points the proxy variables of the environment at a server, for as long as it lives.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const std::string& proxy) {
        for (const char* name : kNames)
            setenv(name, proxy.c_str(), 1);
    }
    // The variables belong to the whole process, so they are removed before another test can see
    // them.
    ~ProxyEnvironment() {
        for (const char* name : kNames)
            unsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"http_proxy", "https_proxy"};
};

TEST_F(Redirects, OnlyWhatLeavesThisMachineGoesThroughAProxy) {
    constexpr int kProxyWaits = 500;
    // The mutex and the list are declared before the proxy and so destroyed after it, because its
    // logger uses both.
    std::mutex mutex;
    std::vector<std::string> proxied;
    LoopbackServer<> proxy;
    proxy.set_logger([&](const Request& request, const Response&) {
        const std::lock_guard lock(mutex);
        proxied.push_back(request.method + " " + request.target);
    });
    const ProxyEnvironment environment(proxy.Start());

    EXPECT_EQ(Fetch({.url = plain + "/file", .plainLoopback = PlainLoopback::Allowed}).body, "plain");
    // A redirect is a request of its own, so the choice to go without the proxy has to hold for
    // the second hop as well.
    EXPECT_EQ(Fetch({.url = Via(encrypted, plain + "/file"), .plainLoopback = PlainLoopback::Allowed}).body, "plain");
    EXPECT_EQ(Fetch({encrypted + "/file"}).body, "secure");
    {
        const std::lock_guard lock(mutex);
        EXPECT_THAT(proxied, testing::IsEmpty());
    }
    // Stands for a server elsewhere; its answer does not matter, only that the proxy was asked.
    const std::string elsewhere = ReplaceAll(encrypted, "127.0.0.1", "0.0.0.0");
    Fetch({elsewhere + "/file"});
    // The proxy writes down a request only after it has answered.
    std::unique_lock lock(mutex);
    // This waits at most 500 times 10 ms, five seconds, and gives up the lock while it sleeps,
    // since the logger needs it to add its entry.
    for (int wait = 0; wait < kProxyWaits && proxied.empty(); ++wait) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lock.lock();
    }
    EXPECT_THAT(proxied, testing::ElementsAre("CONNECT " + elsewhere.substr(std::string("https://").size())));
}

TEST_F(HttpTest, NeitherAnAddressNorARedirectReadsFilesOutsideThePack) {
    Files::Write(data / "secret", "secret");
    const std::string secret = data / "secret";
    server.Get("/away", [=](const Request&, Response& response) { response.set_redirect("file://" + secret); });
    const auto& pack = Service<Host>().PackagedFolder();
    // The result starts with the pack's folder and then leaves it: with /a/pack and /a/data it is
    // /a/pack/../data/secret. A check of how the path begins would not be enough to refuse it.
    const std::string climbing = pack / (data / "secret").lexically_relative(pack);

    // Each address is tried as a common request and as a packaged file, and the scheme in capitals
    // has to be treated like the one in small letters.
    for (const std::string& url :
         {"file://" + secret, "FILE://" + secret, "file://" + climbing, server.Start() + "/away"}) {
        for (const HttpResponse& response :
             {Fetch({.url = url, .plainLoopback = PlainLoopback::Allowed}), Await(Service<Http>().ReadPackaged(url))}) {
            EXPECT_TRUE(response.Failed()) << url;
            EXPECT_EQ(response.body, "") << url;
        }
    }
}

TEST_F(HttpTest, AHeaderCannotSmuggleAnother) {
    server.Get("/", [](const Request&, Response&) {});
    const std::string url = server.Start();
    // The first request shows that the header passes with a plain value. In the second, the line
    // break would end the token's line and make "admin: 1" a header of its own.
    EXPECT_FALSE(Fetch({url, {}, {{"token", "a"}}, PlainLoopback::Allowed}).Failed());
    EXPECT_TRUE(Fetch({url, {}, {{"token", "a\r\nadmin: 1"}}, PlainLoopback::Allowed}).Failed());
}

TEST_F(HttpTest, AnEncryptedServerIsHeardOnlyWhenItsCertificateIsTrusted) {
    const std::string certificate = data / "server.pem";
    WriteCertificate(certificate);
    LoopbackServer<httplib::SSLServer> secure(certificate.c_str(), certificate.c_str());
    secure.Post("/", [](const Request& request, Response& response) { response.body = request.body; });
    const HttpRequest echo{secure.Start(), "玉"};

    // The same request is sent before and after the setting, so the setting alone makes the
    // difference. The echoed character takes several bytes, which have to survive both directions.
    EXPECT_THAT(Fetch(echo).error, testing::HasSubstr("certificate"));
    Set("network.ca_file=" + certificate);
    EXPECT_EQ(Fetch(echo).body, "玉");
}

} // namespace
} // namespace Quorvane

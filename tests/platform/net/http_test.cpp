#include "platform/net/http.h"

#include "platform/host/files.h"
#include "support/host_test.h"
#include "support/loopback_server.h"
#include "support/self_signed_certificate.h"

#include <future>

namespace Quorvane {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public HostTest {
protected:
    HttpResponse Fetch(const HttpRequest& request) {
        const auto response = Service<Http>().Send(request);
        EXPECT_FALSE(response->IsDone());
        EXPECT_TRUE(RunUntil([&] { return response->IsDone(); }));
        return *response;
    }

    LoopbackServer<> server;
};

TEST_F(HttpTest, ReportsProgressAndGivesUpOnAServerThatFallsSilent) {
    Set("network.timeout=1");
    std::promise<void> testOver;
    server.Get("/half", [over = testOver.get_future().share()](const Request&, Response& response) {
        response.set_content_provider(2, "text/plain", [over](size_t, size_t, httplib::DataSink& sink) {
            sink.write("x", 1);
            over.wait();
            return false;
        });
    });
    const auto response = Service<Http>().Get(server.Start() + "/half");
    EXPECT_TRUE(RunUntil([&] { return response->progress == 0.5f && !response->IsDone(); }));
    EXPECT_TRUE(RunUntil([&] { return response->Failed(); }));
}

TEST_F(HttpTest, NeitherAnAddressNorARedirectReadsFilesOutsideThePack) {
    Files::Write(data / "secret", "secret");
    const std::string secret = data / "secret";
    server.Get("/away", [=](const Request&, Response& response) { response.set_redirect("file://" + secret); });
    const auto& pack = Service<Host>().PackagedFolder();
    const std::string climbing = pack / (data / "secret").lexically_relative(pack);

    for (const std::string& url :
         {"file://" + secret, "FILE://" + secret, "file://" + climbing, server.Start() + "/away"}) {
        const HttpResponse response = Fetch({url});
        EXPECT_TRUE(response.Failed()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, AHeaderCannotSmuggleAnother) {
    server.Get("/", [](const Request&, Response&) {});
    const std::string url = server.Start();
    EXPECT_FALSE(Fetch({url, {}, {{"token", "a"}}}).Failed());
    EXPECT_TRUE(Fetch({url, {}, {{"token", "a\r\nadmin: 1"}}}).Failed());
}

TEST_F(HttpTest, AnEncryptedServerIsHeardOnlyWhenItsCertificateIsTrusted) {
    const std::string certificate = data / "server.pem";
    WriteCertificate(certificate);
    LoopbackServer<httplib::SSLServer> secure(certificate.c_str(), certificate.c_str());
    secure.Post("/", [](const Request& request, Response& response) { response.body = request.body; });
    const HttpRequest echo{secure.Start(), "玉"};

    EXPECT_THAT(Fetch(echo).error, testing::HasSubstr("certificate"));
    Set("network.ca_file=" + certificate);
    EXPECT_EQ(Fetch(echo).body, "玉");
}

} // namespace
} // namespace Quorvane

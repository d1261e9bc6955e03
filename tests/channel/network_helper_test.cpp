/*
 * Sends the game's backend requests to a fake server on this machine and checks both what is sent
 * and which callback each reply leads to. The fixture points the settings at the server, Note
 * turns callbacks into text, and Run drives a request to its end and returns that text. Requests
 * other than the login need the session that it opens, so most tests log in first. Two more tests
 * follow a save to the cloud and back and decide when it is uploaded again, and the last one
 * watches the network monitor.
 */
#include "channel/backend/network_helper.h"

#include "channel/backend/network_config.h"
#include "channel/backend/network_monitor.h"
#include "channel/json_object.h"
#include "foundation/game_setting.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/net/md5.h"
#include "support/fake_backend.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using namespace NetworkHelper;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

class Backend : public SaveTest {
protected:
    // The fake signs with its own certificate, which has to be named here or the login is refused.
    Backend() {
        Set("backend.url=" + backend.url);
        Set("network.ca_file=" + backend.certificate);
        Set("backend.app_id=APP1D");
        Set("backend.sign_key=S3CRET");
    }

    /// A callback that writes down its name, and its argument when that is a text or a number.
    auto Note(std::string name) {
        // Takes whatever arguments a callback may get. One that can be formatted is added after
        // the name, as in "ok u7"; with none, several, or one that cannot be formatted, only the
        // name is written.
        return [this, name](const auto&... argument) {
            heard += name;
            if constexpr (sizeof...(argument) == 1 && (fmt::is_formattable<decltype(argument)>::value && ...))
                heard += fmt::format(" {}", argument...);
        };
    }

    /// What the callbacks have noted by the request's end.
    std::string Run(Routine request) {
        // Runs frames until the request is over. Taking the text empties it, so each request is
        // judged by its own callbacks, and "" means that none of them ran.
        const RoutineHandle running = UserManager::Instance().StartRoutine(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        return std::exchange(heard, "");
    }

    // The quote in the device id checks that it is escaped in the body.
    std::string LogIn() { return Run(Login("dev\"ice", Note("ok"), Note("error"))); }

    FakeBackend backend;
    std::string heard;
    LogCapture log{LogLevel::Info};
};

TEST_F(Backend, ALoginIsSignedKeepsItsSecretsAndOpensTheSession) {
    // The success callback runs before the session is marked as logged in, and the mark is there
    // once the request has ended.
    const auto expectNotYetLoggedIn = [](const std::string&) { EXPECT_FALSE(NetworkConfig::Session().IsLoginSuccess); };
    Run(Login("first", expectNotYetLoggedIn));
    EXPECT_TRUE(NetworkConfig::Session().IsLoginSuccess);
    EXPECT_EQ(NetworkConfig::Session().TimeStamp, 0);

    EXPECT_EQ(LogIn(), "ok u7");
    const auto request = backend.Requests().back();
    EXPECT_EQ(request.path, "/api/user/auth");
    EXPECT_EQ(request.body, R"({"channel":1,"device_id":"dev\"ice"})");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    // The token only arrives with the reply, so a login cannot carry it.
    EXPECT_FALSE(request.has_header("authorization"));
    EXPECT_NEAR(std::stod(request.get_header_value("time")), DateTime::Now().UnixSeconds(), 10);

    // Finding the user id first proves that the exchange was logged at all; without it the checks
    // for secrets would pass on an empty log.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(R"("userid":"u7")")));
    for (const char* secret : {"T0KEN", "S3CRET", "APP1D"})
        EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));
}

TEST_F(Backend, NothingIsSentWithoutAnAddressOrBeforeTheLogin) {
    // There is no session yet, so the error comes back without anything being sent.
    EXPECT_EQ(Run(ExchangeCDKey("x", Note("ok"), Note("error"))), "error 9999");
    // This makes the backend use the "dev" settings, and as no address is set there, the login
    // fails too.
    GameSetting::OpenGM() = true;
    EXPECT_EQ(LogIn(), "error 9999");
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_THAT(log.lines, testing::IsEmpty());

    Set("backend.dev_url=" + backend.url);
    // The server now refuses the signature, which shows that the other key was used to make it.
    Set("backend.dev_sign_key=another");
    EXPECT_EQ(LogIn(), "error forged");
}

TEST_F(Backend, OnlyAServerThatProvesWhoItIsAndAnswersInTimeIsHeard) {
    LoopbackServer<> plain;
    plain.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.body = kLoginReply; });
    // This server gives a good login reply, but without encryption. The scheme is in capitals, so
    // that a check for lower case alone would let it through.
    Set("backend.url=" + ReplaceAll(plain.Start(), "http:", "HTTP:"));
    EXPECT_EQ(LogIn(), "error 9999");
    Set("backend.url=" + backend.url);
    // Without the certificate file the fake cannot prove who it is. Neither attempt may reach it
    // as a request.
    Set("network.ca_file=");
    EXPECT_EQ(LogIn(), "error 9999");
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_FALSE(NetworkConfig::Session().IsLoginSuccess);

    Set("network.ca_file=" + backend.certificate);
    Set("network.timeout=1");
    // The answer takes 30 seconds and the limit is one, so even a good reply comes too late.
    backend.Answer(kLoginReply, 200, std::chrono::seconds(30));
    EXPECT_EQ(LogIn(), "error 9999");
    EXPECT_FALSE(NetworkConfig::Session().IsLoginSuccess);
    for (const char* secret : {"T0KEN", "S3CRET", "APP1D"})
        EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));
}

TEST_F(Backend, EachRequestHasItsPathAndBodyAndAnswersEachKindOfReplyInItsOwnWay) {
    const auto ok = Note("ok");
    const auto error = Note("error");
    // "sent" is the path, a space and the start of the body. The other texts are what the
    // callbacks note after a good reply, a refusal with code 7, a reply that makes no sense and a
    // status of 500. The requests differ on purpose: a download reports "ok" whatever happens, an
    // upload stays silent unless the reply can be read, and another player's empty archive is
    // error 11001 even though the reply is good.
    const struct {
        std::function<Routine()> request;
        const char* sent;
        const char* goodData;
        const char* onSuccess;
        const char* onRefusal;
        const char* onRubbish;
        const char* onBrokenServer;
    } cases[] = {
        {[&] { return ExchangeCDKey("玉", ok, error); },
         R"(/api/api/exchange_cdkey {"uid":"41","channel":1,"cdkey":"玉"})", R"({"gifts":"1,2"})", "ok 1,2", "error 7",
         "error 9999", "error 9999"},
        {[&] { return DownloadArchives(ok); }, R"(/api/archive/get {"uid":"41","tb_names":["player","guid"]})",
         R"({"archives":[]})", "ok", "ok", "ok", "ok"},
        {[&] { return UploadArchives(ok); },
         R"(/api/archive/upload {"uid":"41","archives":[{"name":"player","data":"{\n)", "{}", "ok", "ok", "", ""},
        {[&] { return CheckOtherArchive("u9", ok, error); },
         R"(/api/archive/get_other {"userid":"u9","tb_names":["player","guid"]})", R"({"archives":[]})", "error 11001",
         "error 7", "", "error 9999"},
        {[&] { return CheckBindTimes("u9", ok, error); }, R"(/api/archive/get_binding {"uid":"41","userid":"u9"})",
         R"({"binding_count":2})", "ok 2", "error", "error", "error"},
        {[&] { return DoBindArchive("u9", ok, error); }, R"(/api/archive/copy {"uid":"41","userid":"u9"})", "{}", "ok",
         "error", "error", "error"},
    };
    // A reader that calls itself for each level could run out of stack on 100,000 nested arrays.
    const std::string endlessNesting =
        R"({"code":0,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";

    LogIn();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.sent);
        // The code comes as the text "0" here and must count as success just like the number.
        backend.Answer(fmt::format(R"({{"code":"0","data":{}}})", expected.goodData));
        EXPECT_EQ(Run(expected.request()), expected.onSuccess);
        const auto request = backend.Requests().back();
        EXPECT_THAT(request.path + " " + request.body, testing::StartsWith(expected.sent));
        EXPECT_EQ(request.get_header_value("authorization"), "T0KEN");

        backend.Answer(R"({"code":7})");
        EXPECT_EQ(Run(expected.request()), expected.onRefusal);
        // The four are bytes that are not valid UTF-8, JSON that is not an object, a code that is
        // null and the endless nesting.
        for (const std::string& rubbish :
             std::vector<std::string>{"<html>\xff", "[0]", R"({"code":null})", endlessNesting}) {
            backend.Answer(rubbish);
            EXPECT_EQ(Run(expected.request()), expected.onRubbish) << rubbish.substr(0, 20);
        }
        backend.Answer("", 500);
        EXPECT_EQ(Run(expected.request()), expected.onBrokenServer);
    }
}

TEST_F(Backend, AnIncompleteLoginReplyLeavesTheLastSession) {
    LogIn();
    // The uid is a list and not a number. The new token is good by itself, but it must not be
    // taken over, and neither callback runs.
    backend.Answer(R"({"code":0,"data":{"token":"other","uid":[]}})");
    EXPECT_EQ(LogIn(), "");
    EXPECT_EQ(NetworkConfig::Session().Token, "T0KEN");
}

TEST_F(Backend, AnUploadedSaveComesBackButRubbishNeverReplacesTheFile) {
    // Answers with the given archives and downloads them. ToJson escapes the save texts, which are
    // JSON themselves.
    const auto download = [&](const std::vector<UploadData>& archives) {
        backend.Answer(R"({"code":0,"data":{"archives":)" + ToJson(archives) + "}}");
        Run(DownloadArchives(nullptr));
    };
    Hall().Gold = 1234;
    Hall().RoomList.push_back(std::make_shared<UExhibitionRoom>());
    LogIn();
    Run(UploadArchives(nullptr));
    // The save is taken from the body that was sent, so it is exactly what the server would have
    // stored.
    const std::string save = *JsonObject(backend.Requests().back().body).Objects("archives")->at(0).Text("data");

    // The entry with the foreign name comes first and must not keep the player's save from being
    // written.
    download({{"../other", "x"}, {"player", save}});
    UPlayer restored;
    FromJson(Files::Read(data / "player.dt"), restored);
    EXPECT_EQ(restored.CurrentExhibition.Gold, 1234);

    for (const std::string& rubbish : std::vector<std::string>{"<html>", "{}", "[]", save.substr(0, save.size() / 2)}) {
        // The "guid" archive is good, yet it is not written either: one bad archive rejects the
        // whole download.
        download({{"player", rubbish}, {"guid", "{}"}});
        EXPECT_EQ(Files::Read(data / "player.dt"), save);
        EXPECT_FALSE(exists(data / "guid.dt"));
    }
    // The same holds the other way round. The save with 99 is readable, but the bad "guid" keeps
    // the old one in place.
    download({{"player", ReplaceAll(save, "1234", "99")}, {"guid", "<html>"}});
    EXPECT_EQ(Files::Read(data / "player.dt"), save);
    // An empty text is not rubbish: that file is left alone and the other is written.
    download({{"player", ""}, {"guid", "{}"}});
    EXPECT_EQ(Files::Read(data / "player.dt"), save);
    EXPECT_EQ(Files::Read(data / "guid.dt"), "{}");
}

TEST_F(Backend, TheCloudCopyIsRefreshedAtMostOnceInEightHoursOfTheServersClock) {
    constexpr int64_t kServerNow = 100000;
    constexpr int64_t kEightHours = 8 * 3600;
    // The timestamp in this reply sets the server's clock to 100000, so the time of the machine
    // plays no part.
    backend.Answer(R"({"code":0,"data":{"token":"T0KEN","uid":41,"userid":"u7","sdkid":"s","timestamp":100000}})");
    LogIn();
    backend.Answer(R"({"code":0})");
    Preferences& preferences = Service<Preferences>();
    const auto lastUpload = [&] { return preferences.GetString(UserManager::LastUpLoadKey); };
    // Sets when the last upload was, or removes the note as if there had been none, and lets the
    // manager decide.
    const auto uploadAfter = [&](std::optional<int64_t> last) {
        if (last)
            preferences.SetString(UserManager::LastUpLoadKey, std::to_string(*last));
        else
            preferences.DeleteKey(UserManager::LastUpLoadKey);
        UserManager::Instance().EasyUploadLogic();
    };

    uploadAfter(std::nullopt);
    EXPECT_TRUE(RunUntil([&] { return lastUpload() == std::to_string(kServerNow); }));
    // Eight hours are 28800 seconds, so 71200 is just old enough for an upload. The next call uses
    // 71201, one second short, and must do nothing.
    uploadAfter(kServerNow - kEightHours);
    EXPECT_TRUE(RunUntil([&] { return lastUpload() == std::to_string(kServerNow); }));
    uploadAfter(kServerNow - kEightHours + 1);
    // These frames give an upload that should not happen the time to show itself.
    Frames(30);
    EXPECT_EQ(lastUpload(), std::to_string(kServerNow - kEightHours + 1));
    EXPECT_EQ(std::ranges::count(backend.Requests(), "/api/archive/upload", &httplib::Request::path), 2);
}

TEST_F(HostTest, TheNetworkMonitorTellsOfChangesThatOutlastASample) {
    NetworkMonitor& monitor = NetworkMonitor::Instance();
    std::vector<std::pair<Reachability, Reachability>> changes;
    // The handler runs while the monitor still holds the old value, so each pair is the old state
    // and the new one.
    monitor.onReachabilityChanged.Add([&](Reachability now) { changes.emplace_back(monitor.reachability, now); });

    Set("network.reachability=none");
    // The loss lasts 0.3 seconds and is over before it is reported. The change to the carrier
    // stays, and its old state is still the local network, not "none".
    RunFor(0.3);
    Set("network.reachability=carrier");
    RunFor(2);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(Reachability::LocalNetwork, Reachability::CarrierNetwork)));
}

} // namespace
} // namespace Quorvane

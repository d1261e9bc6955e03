/*
 * Drives the channel layer, from login to analytics and video ads, with the local publisher in
 * place of a real one. Settings decide how each step turns out, and the tests read the result from
 * the callbacks, the analytics file, the notifications and the open windows. Most of them log in
 * first, because an event or an ad asked for before that is dropped. They then run frames, since
 * login and videos take time to finish.
 */
#include "channel/event_tracking.h"
#include "channel/platform_sdk_manager.h"
#include "channel/sdk/channel_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/publisher/local_publisher.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kVideoWindow = "PlaceholderVideoWnd";

class Channel : public SaveTest {
protected:
    // The sound manager is spawned before its Init is called on the instance. Sound and windows
    // are both needed, as a video mutes the one and opens the other. One second of video keeps the
    // tests short.
    Channel() {
        Spawn("<QV_SoundManager name='Sound'/>");
        QV_SoundManager::Instance()->Init();
        UIManager::Instance().Startup();
        Set("video.seconds=1");
    }

    // Counts the logins that succeed. The frames give the steps time to run, and a step that fails
    // leaves the count as it was.
    void LogIn() {
        sdk.Init([this] { ++logins; });
        Frames(3);
    }

    // Both callbacks append to the same text, so it tells their order as well as their number. A
    // video seen to its end gives "reward earned".
    void PlayAd() {
        sdk.PlayAd(
            AdPlacement::DaBu, [this] { heard += "reward "; },
            [this](bool earned) { heard += earned ? "earned" : "unearned"; });
    }

    /// The analytics events since the last call.
    static std::vector<std::string> TakeEvents() {
        const auto& file = Service<LocalPublisher>().AnalyticsFile();
        auto lines = SplitNonEmpty(Files::ReadIfPresent(file).value_or(""), '\n');
        // Removing the file makes the next call return only newer events. A file that is not there
        // counts as no events.
        std::filesystem::remove(file);
        return lines;
    }

    PlatformSDKManager& sdk = PlatformSDKManager::Instance();
    int logins = 0;
    std::string heard;
};

TEST_F(Channel, BeforeInitialisationNothingHappensAndNothingIsKeptForLater) {
    Set("ab.xinnian=0");
    Set("ab.game_VIP=many");
    EventTracking::OnGoldEvent(1, 2);
    PlayAd();
    // The default comes back although the setting says 0, because the manager has not been
    // initialised.
    EXPECT_EQ(sdk.GetABConfig("xinnian", 1), 1);

    LogIn();
    // Two seconds are longer than the video, so an ad that had been put off until the login would
    // have been heard by now.
    RunFor(2);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(sdk.GetABConfig("xinnian", 1), 0);
    // "many" is not a number, so the default is returned.
    EXPECT_EQ(sdk.GetABConfig("game_VIP", 1), 1);
    EXPECT_EQ(sdk.GetABConfig<std::string>("unset", "plain"), "plain");
    // The gold event from before the login is missing here. The init event has no open id yet, as
    // only the login brings one.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::AllOf(StartsWith("zendry_game_init "), HasSubstr(R"("openid":null)")),
                            StartsWith(R"(zendry_game_login {"logintype":"自动","openid":")" + *sdk.GetOpenID())));
}

TEST_F(Channel, AnEventKeepsItsKeysInOrderAndEndsWithTheCommonOnes) {
    LogIn();
    TakeEvents();
    Hall().Gold = 55;
    const std::string time = std::to_string(Util::NowUnixTime());
    EventTracking::OnGuideEvent(3, "a\"b");
    // The caller's "channel" is overwritten but keeps its place in front, while the common keys
    // that the caller did not give are added at the end.
    sdk.PostEvent("own", {{"channel", "mine"}, {"z", 0}});
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(zendry_game_guide_new {"guideid":3,"guidedesc":"a\"b","leftcoin":55,"app_id":"000001",)"
                            R"("channel":"desktop","eventtime":)" +
                                time + "}",
                            R"(own {"channel":"desktop","z":0,"app_id":"000001","eventtime":)" + time + "}"));
}

TEST_F(Channel, EachFailedStepOffersARetryOfThatStepAloneOrQuitting) {
    NotificationLog dialogs{ANTI_ADDICTION_GAME_POPUP};
    // Acts on the latest dialog. Argument 0 is the retry and 1 is quitting; of the others, 2 holds
    // the error code and 3 is 1 for a failed initialisation and 0 for a failed login.
    const auto press = [&](int button) {
        dialogs.args.back()[button].As<Action>()();
        Frames(3);
    };
    Set("publisher.init_error=7");
    Set("publisher.login_error=8");
    LogIn();
    // With the first error cleared, the retry gets through initialisation and goes on to the
    // login, which fails with 8 and raises the second dialog.
    Set("publisher.init_error=0");
    press(0);
    ASSERT_EQ(dialogs.args.size(), 2u);
    EXPECT_EQ(dialogs.args[0][2].As<int>(), 7);
    EXPECT_EQ(dialogs.args[0][3].As<int>(), 1);
    EXPECT_EQ(dialogs.args[1][2].As<int>(), 8);
    EXPECT_EQ(dialogs.args[1][3].As<int>(), 0);
    EXPECT_EQ(logins, 0);

    Set("publisher.login_error=0");
    press(0);
    EXPECT_EQ(logins, 1);
    // One init event and one login event show that the second retry did not initialise again.
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("zendry_game_init "), StartsWith("zendry_game_login ")));

    EXPECT_FALSE(world.QuitRequested());
    press(1);
    EXPECT_TRUE(world.QuitRequested());
}

TEST_F(Channel, HoweverAVideoEndsItPaysAtMostOnceAndLeavesTheGameAsItWas) {
    const struct {
        const char* setting;
        const char* heard;
        const char* lastEvent;
        const char* message;
    } cases[] = {
        {"network.reachability=none", "", "", "视频还没准备好，请检查网络后重试"},
        {"video.load_error=40", "", R"("ad_code":40)", "视频还没准备好，等等再试吧"},
        {"video.ending=error", "unearned", R"("result":"失败")", ""},
        {"video.ending=skip", "unearned", R"("result":"跳过")", ""},
        {"video.ending=complete", "reward earned", R"("result":"成功")", ""},
    };
    LogIn();
    TakeEvents();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.setting);
        NotificationLog messages{MESSAGE_TIP};
        // The settings are copied here and put back at the end of the round, so that one case does
        // not change the next.
        const Settings before = Service<Settings>();
        Set(expected.setting);
        PlayAd();
        // The second request comes at once and must add neither a reward nor a close to what is
        // heard.
        PlayAd();
        RunFor(0.5);
        // Half a second is the middle of the video. Sound is off only in the cases that do play
        // one, which are those where a callback is expected.
        EXPECT_EQ(Service<Audio>().Mutes().all, *expected.heard != 0);
        RunFor(1);

        // Taking the text also empties it for the next case.
        EXPECT_EQ(std::exchange(heard, ""), expected.heard);
        const auto events = TakeEvents();
        EXPECT_THAT(events.empty() ? "" : events.back(), HasSubstr(expected.lastEvent));
        EXPECT_EQ(messages.args.empty() ? "" : messages.args[0].As<std::string>(), expected.message);
        EXPECT_FALSE(Service<Audio>().Mutes().all);
        EXPECT_FALSE(UIManager::Instance().CheckWndOpened(Wnd::AdLoading));
        EXPECT_FALSE(UIManager::Instance().CheckWndOpened(kVideoWindow));
        Service<Settings>() = before;
    }
}

TEST_F(Channel, ARequestDuringAVideoIsDroppedWithoutBlockingTheScreen) {
    LogIn();
    PlayAd();
    RunFor(0.5);
    PlayAd();
    EXPECT_FALSE(UIManager::Instance().CheckWndOpened(Wnd::AdLoading));
    RunFor(3);
    EXPECT_EQ(heard, "reward earned");
}

TEST_F(Channel, TheGmSwitchPaysAtOnceWithoutAVideo) {
    LogIn();
    TakeEvents();
    // With this switch both callbacks run inside PlayAd, so no frame is needed before the check.
    Util::IgnoreAd() = true;
    PlayAd();
    EXPECT_EQ(heard, "reward earned");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Channel, ALateOrRepeatedRewardNeverReachesTheClose) {
    ZendryChannelManager::AdRequest request{
        .onReward = [this] { heard += " reward"; },
        .onClosed = [this](bool earned) { heard += earned ? "earned" : "unearned"; }};
    // The first close comes without a reward and says "unearned"; the reward after it still pays.
    // In the second round both have been used up and add nothing.
    for (int round = 0; round < 2; ++round) {
        request.OnClosed();
        request.OnReward();
    }
    EXPECT_EQ(heard, "unearned reward");
}

TEST_F(Channel, TheSecondChannelTakesItsKeysFromTheSettings) {
    // The setting replaces the number for the entry whose channel is Palverd, so 7 becomes "42"
    // there, while the entry with channel "x" keeps its 7. The JSON text is handed on as it was,
    // and a name that is not in the text has no channel.
    Set("palverd.ad_unit=42");
    const char* text = R"({"android":{"channel":"Palverd","juheid":7},"other":{"channel":"x","juheid":7}})";
    EXPECT_EQ(CorvixConfigs("android", text).juheid, "42");
    EXPECT_EQ(CorvixConfigs("android", text).json, R"({"channel":"Palverd","juheid":7})");
    EXPECT_EQ(CorvixConfigs("other", text).juheid, "7");
    EXPECT_EQ(CorvixConfigs("missing", text).channel, std::nullopt);
}

TEST_F(Channel, TheAnalyticsFilesStayBounded) {
    // This writes about 5 MB in all, more than twice what the two files may hold together, so
    // older events must have been thrown away.
    for (int event = 0; event < 5000; ++event)
        Service<PublisherSdk>().PostEvent("filler", std::string(1000, 'x'));
    EXPECT_LT(file_size(data / "analytics.log") + file_size(data / "analytics.log.old"), 2'200'000u);
}

} // namespace
} // namespace Quorvane

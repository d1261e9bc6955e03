/*
 * Checks the windows that talk to services around the game: gift codes, change of device, deep
 * links, ads, rating, agreement and data version. Scripts press the buttons, and the tests then
 * read what reached the fakes: requests at the loopback back end, links and clipboard at the
 * recording desktop, keys in the preferences. The Online tests set up the back end's address,
 * certificate and keys before the hall opens and queue a reply before the press that asks for it.
 * The others run without that back end.
 */
#include "channel/backend/network_config.h"
#include "channel/redeem/redeemed_gifts.h"
#include "drive/targets.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/host/desktop.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/host/web_view.h"
#include "platform/publisher/local_publisher.h"
#include "support/fake_backend.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks the desktop up on each call. The deep-link cases restart the game and compare the whole
// list, so they rely on the record being empty again after a restart.
const std::vector<std::string>& OpenedLinks() {
    return Service<RecordingDesktop>().openedLinks;
}

using RedeemedGifts = SaveTest;

TEST_F(RedeemedGifts, PacksAreOpenedAndWhatIsUnusableIsSkipped) {
    // Item 3 is a pack. Of the gifts, `1,50` is plain; `1` has no count, `1,5,6` has a field too
    // many, item 8 has no row and `x` is no number, so these four are skipped. `3,3` opens the
    // pack three times: 3 x 10 gives 30 of item 1, the entries `9:1` and `2` are skipped, and 3 x
    // 2000000000 stops at the largest int, 2147483647.
    LoadRows<PItem>(R"([{"id":1,"type":1},{"id":2,"type":1},{"id":3,"type":2,"items":"1:10|9:1|2|2:2000000000"}])");
    std::string rewards;
    for (const auto& [item, count] : ParseRewards(ParseGifts("1,50|1|1,5,6|8,1|x,1|3,3")))
        rewards += fmt::format("{}x{} ", item->id, count);
    EXPECT_EQ(rewards, "1x50 1x30 2x2147483647 ");
}

/// The whole game, logged in to a back end on loopback.
class Online : public GameTest {
protected:
    // The members are built before this body runs, so the back end already has its address and
    // certificate here. The settings go in before `hall`, and the login is answered in its own
    // time, hence the wait of up to 20 seconds.
    Online() {
        Play("set backend.url=" + backend.url + "\nset backend.dev_url=" + backend.url);
        Play("set network.ca_file=" + backend.certificate);
        Play("set backend.app_id=APP1D\nset backend.sign_key=S3CRET\nset backend.dev_sign_key=S3CRET\nhall");
        driver.Until([] { return NetworkConfig::Session().IsLoginSuccess; }, 20, "the login");
    }

    FakeBackend backend;
    const LogCapture log;
};

TEST_F(Online, ACodeIsRedeemedOnceEvenWhenItsWindowClosesMeanwhile) {
    Util::SetStartOptions("bExchangeCode=1");
    Play(
        "include foundation/open_settings.steps\ntap m_btnDuiHuan\ntap m_ExchangeButton\nexpect-text TipWnd "
        "请先输入兑换码");

    // A code already used gets its own tip, while a reply without a `code` is told as network
    // trouble. Either way the input field is emptied, so the next round can type the code afresh.
    for (const auto& [reply, tip] :
         {std::pair(R"({"code":12004})", "这个兑换码已经用过了"), std::pair("{}", "网络不太顺畅*")}) {
        backend.Answer(reply);
        Play("until-gone TipWnd\ntap m_InputField\ntype JADE\ntap m_ExchangeButton\nuntil TipWnd");
        Play(fmt::format("expect-text TipWnd {}\nexpect-text m_ExchangeText \"\"", tip));
    }

    const UExhibition before = Hall();
    const size_t requests = backend.Requests().size();
    backend.Answer(R"({"code":0,"data":{"gifts":"100001,50|100003,2"}})");
    Play("tap m_InputField\ntype JADE\ntap m_ExchangeButton");
    // Closes the window right after the press, so the reply has to be handled without it: the
    // settlement window must still open and the gifts must still be paid.
    UIManager::Instance().CloseWndBy(Wnd::ExchangeCode);
    Play("until ExchangeSettlementWnd\nwait 1.2\nexpect-text ExchangeSettlementWnd/m_ScrollView \"50金币 2钻石\"");
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    // Depth in the camera's own space. Fireworks nearer than the near plane or beyond the far one
    // would exist in the scene but not be drawn.
    const float fireworksDepth = camera.GetNode().ToLocal(Target("VFX_SD_Fireworks_01(Clone)").Position()).z;
    EXPECT_GT(fireworksDepth, camera.nearClip);
    EXPECT_LT(fireworksDepth, camera.farClip);
    Play("tap m_BtnDetermine");
    // One press makes one request; neither the closed window nor the confirmation sends another.
    EXPECT_EQ(backend.Requests().size(), requests + 1);
    EXPECT_EQ(Hall().Gold, before.Gold + 50);
    EXPECT_EQ(Hall().diamond, before.diamond + 2);
    EXPECT_EQ(Hall().Exp, before.Exp);
}

TEST_F(Online, AChangeOfDeviceStopsSavingOnlyWhenItSucceeds) {
    Play("gm\ninclude foundation/open_settings.steps\ntap m_btnDebug\ntap GMToolWnd/m_InputField\ntype u9");
    const auto changeDevice = [&](std::string reply) {
        backend.Answer(std::move(reply));
        Play("tap m_ChangeDevice");
        // The change can end in two ways. A failure lets saving go on, which clears the flag; a
        // success leaves saving stopped and is known by its tip. Waiting for the flag alone would
        // never see a success end.
        const auto isOver = [] {
            return !UserManager::Instance().StopWriteArchive || Contains(TextOf(Target("m_Tips")), "保存成功");
        };
        driver.Until(isOver, 20, "the change to end");
    };
    changeDevice("rubbish");
    Play("expect-text m_Tips 绑定出错*");
    // A reply with code 0 but no archives is still a failure, since there is nothing to take over.
    changeDevice(R"({"code":0,"data":{"binding_count":2,"archives":[]}})");
    Play("expect-text m_Tips 查询账号的存档为空");

    // The other player's save is this one with a name filled in, so the name alone tells them
    // apart. It is quoted because the reply carries the save as a JSON string, not as an object.
    const std::string theirs = ReplaceAll(ToJson(Player()), R"("Name":"")", R"("Name":"别家")");
    changeDevice(R"({"code":0,"data":{"binding_count":2,"archives":[{"name":"player","data":)" + JsonQuoted(theirs) +
                 "}]}}");
    // The name is read back after a restart, so it shows that the received save reached the disk
    // and that the running game did not write its own over it.
    Play("restart\nboot\nexpect Name 别家");
}

using ServiceWindows = GameTest;

TEST_F(ServiceWindows, WithoutABackEndACodeIsRefusedBeforeAnythingIsSentAndTheSettingsReturn) {
    Play("hall");
    Util::SetStartOptions("bExchangeCode=1");
    Play("include foundation/open_settings.steps\ntap m_btnDuiHuan\ntap m_InputField\ntype JADE\ntap m_ExchangeButton");
    // A refusal before sending leaves the typed code in the field, unlike a reply from the back
    // end, which empties it.
    Play("expect-text TipWnd 尚未连接服务器*\nexpect-text m_ExchangeText JADE\ntap m_btnClose");
    Play("expect-hidden ExchangeCodeWnd\nexpect-shown PopSetupWnd");
}

TEST_F(ServiceWindows, TheDeepLinkButtonGoesBackOnlyToAWebPageOrAPartnerApp) {
    // The label and the permission are separate: an https page opens under the plain label, and
    // only the two partner schemes get a name of their own. The scheme is compared without regard
    // to case, so `HTTPS` passes, and as a whole, so `zendryevil` gains nothing from its likeness
    // to a partner.
    const struct {
        const char* backUrl;
        const char* label;
        bool opened;
    } cases[] = {
        {"zendrynews://home?a=1&b=2", "返回青竹早报", true},
        {"zendryplay://", "返回青竹乐园", true},
        {"HTTPS://zendry.example/back", "返回", true},
        {"http://zendry.example/back", "返回", false},
        {"smb://share.example/x", "返回", false},
        {"sftp://host.example/x", "返回", false},
        {"ssh://host.example", "返回", false},
        {"vscode://file/etc/passwd", "返回", false},
        {"zendryevil://x", "返回", false},
        {"file:///etc/passwd", "返回", false},
        {"javascript:go()", "返回", false},
        // A partner's prefix that the system would not be handed whole.
        {"zendrynews://home a", "返回", false},
        {"zendrynews://home\ta", "返回", false},
        {"zendrynews://home\x01", "返回", false},
        {"", "返回", false},
    };
    // The link is set between the restart and the hall, so each case starts the game with its own.
    // The quotes keep a link with a space in one argument.
    constexpr const char* kLaunch =
        "restart\nset \"launch_link={}\"\nhall\nexpect-text DeepLinkWnd {}\ntap m_DeepButton";
    const auto expectRefusals = [](const LogCapture& log, int count) {
        EXPECT_EQ(std::ranges::count_if(
                      log.lines, [](const std::string& line) { return line.starts_with("A link was not opened: "); }),
                  count);
    };
    for (const auto& [backUrl, label, opened] : cases) {
        SCOPED_TRACE(backUrl);
        // A fresh capture for each case, so the count of refusals covers this link alone.
        const LogCapture log;
        Play(fmt::format(kLaunch, std::string("quorvane://open?backurl=") + backUrl, label));
        EXPECT_EQ(OpenedLinks(), opened ? std::vector<std::string>{backUrl} : std::vector<std::string>{});
        expectRefusals(log, opened ? 0 : 1);
    }
    // With no `backurl` at all the window still shows the plain label, and the press is refused
    // just like an empty address.
    const LogCapture log;
    Play(fmt::format(kLaunch, "quorvane://open", "返回"));
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    expectRefusals(log, 1);
}

TEST_F(ServiceWindows, TheOpenIdIsCopiedAndTheAdSwitchSurvivesARestart) {
    Play("hall\ninclude foundation/open_settings.steps\ntap m_CopyBut\nexpect-text TipWnd 已复制到剪贴板");
    // The clipboard gets the bare id, without the label and the button's word around it on the
    // screen.
    EXPECT_EQ("OpenID : " + Service<RecordingDesktop>().clipboard + " 复制", TextOf(Target("m_OpenID")));

    const std::string flip =
        "include foundation/open_settings.steps\ntap m_privacyTerms\ntap PanelMain/Ads\ntap m_AdSetup";
    Play("tap m_btnClose\n" + flip);
    EXPECT_TRUE(Service<LocalPublisher>().PersonalisedAdsBlocked());
    Play("restart\nhall\n" + flip);
    // The same steps flip the switch again after the restart. They arrive at 0 only if the block
    // was remembered; from a forgotten one they would block once more. The default of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(Service<Preferences>().GetInt("K_PersonalizedAdsBlocked", -1), 0);
    Play(
        "tap PanelAdSetting/BackBtn\ntap PanelMain/m_CloseBtn\nexpect-hidden PrivacyTermsWnd\nexpect-shown "
        "PopSetupWnd");
}

TEST_F(ServiceWindows, OnlyAChangeToFiveStarsOpensTheReviewPage) {
    // Three stars follow five at once, before the page has opened, so the later choice is kept and
    // no link goes out.
    Play("set site_url=https://example.org\nhall\nopen RatingWnd\ntap RatingWnd/Star5\ntap RatingWnd/Star3\nwait 0.6");
    EXPECT_EQ(Service<Preferences>().GetInt("Rating_Level"), 3);
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    // Going from three to five counts as a change. The window is still up after 0.7 seconds and
    // gone by 0.9.
    Play("tap RatingWnd/Star5\nwait 0.7\nexpect-shown RatingWnd\nwait 0.2\nexpect-hidden RatingWnd");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/review"));
}

TEST_F(ServiceWindows, TheAgreementReturnsFromItsLinksAndCannotBeDismissed) {
    const auto page = [] { return World::Current().FindComponent<WebView>(); };
    bool agreed = false;
    Play("set site_url=https://example.org\nhall\nopen UserAgreementWnd");
    SendNotification(OPEN_USER_AGREEMENT, ArgList{[&] { agreed = true; }, nullptr, true});
    // The page asks to be closed, yet the window and its words must stay; the refusal below does
    // not close it either, as the taps after it show.
    page()->RequestClose();
    Play("expect-text UserAgreementWnd/Words 开始游戏之前，请阅读《用户协议》和《隐私政策》。*");
    // The normal page names no phone maker's terms.
    EXPECT_FALSE(FindTarget("UserAgreementWnd/Links/clause_vendor"));
    Play(
        "tap UserAgreementWnd/Refuse\ntap UserAgreementWnd/Links/deal\nwait 0.2\n"
        "expect-text UserAgreementWnd/Address https://example.org/agreement?game=*");
    EXPECT_THAT(OpenedLinks(), ElementsAre(testing::StartsWith("https://example.org/agreement?game=")));

    Play("tap UserAgreementWnd/m_BackBtn\nexpect-shown UserAgreementWnd/m_Root\ntap UserAgreementWnd/Agree");
    EXPECT_TRUE(agreed);
    UIManager::Instance().CloseWndBy(Wnd::UserAgreement);
    Play("wait 0.1");
    // The web page must go with its window and not linger in the world.
    EXPECT_FALSE(page());
}

TEST_F(ServiceWindows, ANewDataVersionLeavesNoSaveBehind) {
    Play("hall\ngm\ninclude foundation/open_settings.steps\ntap m_btnDebug\ntap GMToolWnd/m_InputField\ntype HARD");
    Play("tap m_ToggleABBtn\nexpect-text m_Tips 数据版本名称或编号错误*");
    // Four backspaces remove the rejected `HARD`. The accepted version ends the game, and neither
    // quitting, time away nor the restart may write the old save again.
    Play("tap GMToolWnd/m_InputField\nkey backspace 4\ntype 1\ntap m_ToggleABBtn\nexpect-quit\naway 1\nrestart");
    EXPECT_FALSE(std::filesystem::exists(data / "player.dt"));
}

} // namespace
} // namespace Quorvane

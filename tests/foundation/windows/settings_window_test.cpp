/*
 * Opens the settings window from the hall with play steps and checks its group button against the
 * start option and the table's rows, and its name field against the notifications sent. The
 * fixture brings up the hall before each test.
 */
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "platform/host/desktop.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class SettingsWindow : public GameTest {
protected:
    SettingsWindow() { Play("hall"); }
};

TEST_F(SettingsWindow, TheGroupButtonFollowsItsStartOptionAndOpensItsRowsLink) {
    LoadRows<PQQGroup>(R"([{"id":3,"akey":"k3y"},{"id":4,"akey":""}])");
    // Only "0" hides the button. Row 4 has an empty key, 5 has no row and "x" is no number: their
    // buttons show, but a tap opens nothing, so row 3 leaves the only link.
    const struct {
        const char* option;
        bool shown;
    } cases[] = {{"0", false}, {"3", true}, {"4", true}, {"5", true}, {"x", true}};
    for (const auto& [option, shown] : cases) {
        Util::SetStartOptions(fmt::format("OneKeyJoinQQ={}", option));
        Play("include foundation/open_settings.steps");
        Play(shown ? "tap PopSetupWnd/m_JoinQQ" : "expect-hidden PopSetupWnd/m_JoinQQ");
        Play("tap PopSetupWnd/m_btnClose");
    }
    EXPECT_THAT(Service<RecordingDesktop>().openedLinks,
                ElementsAre("mqqopensdkapi://bizAgent/qm/qr?url=http%3A%2F%2Fqm.qq.com%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp"
                            "%26p%3Dandroid%26jump_from%3Dwebapi%26k%3Dk3y"));
}

TEST_F(SettingsWindow, AnEmptiedNameBecomesTheSuffixAloneAndAnUnchangedOneSendsNothing) {
    const NotificationLog log{USER_NAME_CHANGED};
    Play("include foundation/open_settings.steps\ntap m_editName\ntype 玉\nkey enter");
    // Four backspaces remove 玉 and the three characters of the suffix. The last enter changes
    // nothing, so two notifications remain.
    Play("tap m_editName\nkey backspace 4\nkey enter\nexpect Name 的展馆\nexpect-text m_editName 的展馆");
    Play("tap m_editName\nkey enter\nexpect Name 的展馆");
    EXPECT_EQ(log.ids.size(), 2u);
}

} // namespace
} // namespace Quorvane

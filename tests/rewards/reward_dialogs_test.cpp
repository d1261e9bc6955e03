/*
 * Drives the reward and double-gift windows by notification and by tap, and counts the answers
 * they send back. A NotificationLog made before the taps holds those answers, so a second tap that
 * answered again would show as a second entry.
 */
#include "foundation/const.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/image.h"
#include "rewards/dialogs/reward_dialog.h"
#include "support/game_test.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

class RewardDialogs : public GameTest {};

TEST_F(RewardDialogs, ASecondRewardReplacesTheFirstAndOneClaimAnswersBoth) {
    Play("hall");
    NotificationLog claims{COMMON_REWARD_BACK};
    ShowRewardDialog(Const::REWARD_ITEM_GOLD, 5);
    const Ref<Image> icon = UIManager::Instance().FindWnd(Wnd::RewardDialog)->Find<Image>("Reward/m_Icon");
    const auto gold = icon->sprite;

    SendNotification(COMMON_REWARD_OPEN, ArgList{"0", "100003", "12"});
    EXPECT_NE(icon->sprite, gold);
    SendNotification(COMMON_REWARD_OPEN, ArgList{1, FindRow<PItem>(Const::REWARD_ITEM_GOLD), 7});
    EXPECT_EQ(icon->sprite, gold);
    SendNotification(COMMON_REWARD_OPEN, ArgList{0, -1, 0});
    // A first argument of 2 must change nothing: the icon stays gold, and the count read below is
    // the 0 of the message before, not 99.
    SendNotification(COMMON_REWARD_OPEN, ArgList{2, 100003, 99});
    EXPECT_EQ(icon->sprite, gold);

    Play("expect-text RewardDialogWnd/m_Count 0\ndouble-tap RewardDialogWnd/m_ClaimBtn\nexpect-hidden RewardDialogWnd");
    EXPECT_EQ(claims.ids.size(), 1u);
}

TEST_F(RewardDialogs, OnlyAWatchedVideoDoublesAGift) {
    Play("hall\nopen DoubleGiftWnd");
    NotificationLog answers{GIFT_DOUBLE_STATE};
    const Ref<Node> asker = Node::Create("Item");
    SendNotification(GIFT_DOUBLE_INIT, ArgList{std::vector<std::string>{"100003", "20", "5", "1", "1"}, asker});
    // Closing the video early sends no answer and leaves the window open for another try. The one
    // answer comes from the second video and carries 2 and the node that asked.
    Play(R"(expect-text DoubleGiftWnd/m_countText ×20
        tap DoubleGiftWnd/m_AdvBtn
        until PlaceholderVideoWnd
        tap PlaceholderVideoWnd/m_CloseBtn
        wait 0.5
        double-tap DoubleGiftWnd/m_AdvBtn
        until-gone DoubleGiftWnd)");
    ASSERT_EQ(answers.args.size(), 1u);
    EXPECT_EQ(answers.args[0][0].As<int>(), 2);
    EXPECT_EQ(answers.args[0][1].As<Ref<Node>>(), asker);
}

} // namespace
} // namespace Quorvane

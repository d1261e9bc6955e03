#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "hall/coins/gift_drops.h"
#include "platform/ui/scroll_view.h"
#include "rewards/gifts/special_gift_ctrl.h"
#include "rewards/records/gift_records.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using FestivalButtons = GameTest;

constexpr int kEndedFestival = 1;

// The hall's check runs once a run, so a festival can end while the hall window is away and be found by its button.
TEST_F(FestivalButtons, BuiltAfterAFestivalHasEndedLeaveThatFestivalOut) {
    Play("boot \n furnish 4 0 \n hall festive \n tap SpecialGiftWnd/m_CloseBtn");
    auto& records = Hall().PSpecialGiftDate;
    ASSERT_EQ(records.size(), 1U);
    const int running = records.front()->key;
    records.insert(records.begin(), std::make_shared<UGiftDate>(UGiftDate{.key = kEndedFestival, .pickUpCount = 9}));

    const Ref<Node> area = UIManager::Instance().FindWnd(Wnd::Exhibition)->Find("Header/m_SpecialGift");
    area->GetComponent<UI_SpecialGiftCtrl>()->Init();
    Play("wait 0.1");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front()->key, running);
    EXPECT_EQ(area->Find<ScrollView>("m_ScrollView")->content->GetNode().Children().size(), 1U);
}

// The credit waits for the icons to reach the festival's button, and only when they fly.
TEST_F(FestivalButtons, ACollectedDropIsCreditedWhenItsIconArrivesOrAtOnceWhenNoIconFlies) {
    Play("boot \n furnish 4 0 \n hall festive \n tap SpecialGiftWnd/m_CloseBtn");
    UGiftDate& record = *Hall().PSpecialGiftDate.front();
    const Ref<Node> button = Node::FindByTag(GetRow<PSpecialGift>(record.key).anim_tag);
    ASSERT_TRUE(button);
    const struct {
        bool buttonShown;
        int creditedAtOnce;
    } cases[] = {{true, 0}, {false, 3}};
    for (const auto& [buttonShown, creditedAtOnce] : cases) {
        SCOPED_TRACE(buttonShown);
        record.pickUpCount = 0;
        Play("gifts 1 3");
        button->SetActive(buttonShown);
        Play("tap Room_1/Table_1/AwardGift/#0/Collider");
        EXPECT_EQ(record.pickUpCount, creditedAtOnce);
        Play("wait 1.1");
        EXPECT_EQ(record.pickUpCount, 3);
    }
}

// One tap can collect the drops of two festivals; one whose icons have no button to fly to is credited at once, even
// while the other's icons fly.
TEST_F(FestivalButtons, EachFestivalOfATapIsCreditedWhenItsOwnIconsArrive) {
    Play("boot \n furnish 4 0 \n hall festive \n tap SpecialGiftWnd/m_CloseBtn");
    UGiftDate& shown = *Hall().PSpecialGiftDate.front();
    ASSERT_TRUE(Node::FindByTag(GetRow<PSpecialGift>(shown.key).anim_tag));
    const PSpecialGift& unshown = GetRow<PSpecialGift>(shown.key + 1);
    ASSERT_FALSE(Node::FindByTag(unshown.anim_tag));
    const auto unshownRecord = std::make_shared<UGiftDate>(UGiftDate{.key = unshown.id});
    Hall().PSpecialGiftDate.push_back(unshownRecord);

    Play("gifts 1 2");
    Node& table = *FindTarget("Room_1/Table_1");
    for (const float x : {0.1f, 0.4f})
        LayGiftDrop(unshown, table, table.ToWorld({x, -1.4f, 0}));
    Play("tap Room_1/Table_1/AwardGift/#0/Collider");
    EXPECT_EQ(shown.pickUpCount, 0);
    EXPECT_EQ(unshownRecord->pickUpCount, 2 * unshown.value);
    Play("wait 1.1");
    EXPECT_EQ(shown.pickUpCount, 2 * GetRow<PSpecialGift>(shown.key).value);
    EXPECT_EQ(unshownRecord->pickUpCount, 2 * unshown.value);
}

} // namespace
} // namespace Quorvane

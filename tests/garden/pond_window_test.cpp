#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/pond/task_jump.h"
#include "garden/pond/windows/fish_level_window.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "rewards/records/quest.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class KoiWindow : public GameTest {
protected:
    void SetUp() override { Play("boot\nput CurrentExhibition.Level 9\nhall\nshow-pond\nopen VillaFishLevelWnd"); }

    static Ref<UIFishLevelItem> FirstRow() {
        return UIManager::Instance().FindWnd(Wnd::VillaFishLevel)->FindInChildren<UIFishLevelItem>();
    }
};

TEST_F(KoiWindow, TheGuidesFreeKoiAsksNoPriceButOnlyOnce) {
    Hall().Gold = 0;
    FirstRow()->adv = true;
    FirstRow()->OnButtonClick();
    ASSERT_EQ(FishPondCtrl::Instance().GetFishCounts(), 1);
    EXPECT_EQ(Hall().Gold, 0);

    Hall().Villa.Essence = 30;
    FirstRow()->OnButtonClick();
    EXPECT_EQ(Hall().Villa.FishInfoList.at(0)->Level, 1) << "the next level is not free";
    EXPECT_EQ(Hall().Villa.Essence, 30);
}

class CoinJump : public GameTest {
protected:
    void SetUp() override { Play("boot\nfurnish 1 1\nhall\ncoins 1 2"); }

    static Ref<ExhibitionTableCtrl> FirstTable() {
        for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
            if (table->pTable->id == 1)
                return table;
        }
        return {};
    }
};

TEST_F(CoinJump, TheFingerPointsAtACoinThatIsStillThereAndAtNoneThatWasTaken) {
    VillaFishTaskProxy::Instance().JumpMission(int(Quest::Condition::PickupGold));
    Play("until NoviceMissionFingerWnd");
    UIManager::Instance().CloseWndBy(Wnd::NoviceMissionFinger);
    Play("wait 0.2");

    VillaFishTaskProxy::Instance().JumpMission(int(Quest::Condition::PickupGold));
    // A sweeper picks the coins up while the camera is on its way.
    FirstTable()->awardGoldTrans->DestroyChildren();
    Play("wait 1");
    EXPECT_FALSE(UIManager::Instance().FindWnd(Wnd::NoviceMissionFinger));
}

TEST_F(CoinJump, TheShopIsOnlyOpenedOnceItIsOpen) {
    ASSERT_FALSE(Hall().DigShop.IsUnlocked());
    VillaFishTaskProxy::Instance().JumpMission(int(Quest::Condition::Digging_Jade));
    Play("wait 3");
    EXPECT_FALSE(UIManager::Instance().FindWnd(Wnd::DigShop));
}

} // namespace
} // namespace Quorvane

/*
 * Plays the pond and the jumps to quest goals in the running game, with a script in each fixture's
 * SetUp to bring up the scene. KoiWindow clicks a row of the level window. KoiModels watches which
 * task a koi runs; a change of task moves the old one into PreviousTask. CoinJump asks for a jump
 * and looks for the window at its end. Tasks and jumps take game time, so their tests wait in
 * script steps before they look.
 */
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "garden/pond/fish_ai.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/pond/task_jump.h"
#include "garden/pond/windows/fish_level_window.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/navigation/swim_agent.h"
#include "platform/physics/collider_3d.h"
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

    // The adv flag is not set again, so this click has to pay. Thirty essence does not cover level
    // 2; a click that was still free would raise the koi.
    Hall().Villa.Essence = 30;
    FirstRow()->OnButtonClick();
    EXPECT_EQ(Hall().Villa.FishInfoList.at(0)->Level, 1) << "the next level is not free";
    EXPECT_EQ(Hall().Villa.Essence, 30);
}

/// Two koi swimming in the shown pond.
class KoiModels : public GameTest {
protected:
    void SetUp() override {
        Play("boot\nput CurrentExhibition.Level 9\nhall\nshow-pond\nkoi 1 1\nkoi 2 1\nwait 0.5");
        koi = FishPondCtrl::Instance().FishRoot->FindAllInChildren<FishAI>();
        ASSERT_EQ(koi.size(), 2u);
    }

    template <class Task>
    static bool Does(const Ref<FishAI>& fish) {
        // A cast that fails gives null, so this is false for another task and also when no task is
        // set.
        return dynamic_cast<Task*>(fish->CurrentTask.get()) != nullptr;
    }

    std::vector<Ref<FishAI>> koi;
};

TEST_F(KoiModels, AFeedingCallsEveryKoiToTheFoodCutsAMealShortAndSendsThemSwimmingFiveSecondsLater) {
    // One koi is still eating from an earlier feeding: its meal ends, and it heads for the new food.
    koi[0]->ChangeState(std::make_unique<FishEating>());
    Hall().Villa.FishFood = 40;
    FishPondCtrl::Instance().FeedFish();
    for (const Ref<FishAI>& fish : koi) {
        EXPECT_TRUE(Does<FishMovetoEat>(fish));
        EXPECT_FLOAT_EQ(fish->agent->speed, 2);
        EXPECT_FLOAT_EQ(fish->agent->acceleration, 1.5f);
        EXPECT_FALSE(fish->capsule->IsEnabled()) << "the koi crowd the food";
    }
    EXPECT_TRUE(dynamic_cast<FishEating*>(koi[0]->PreviousTask.get()));

    Play("wait 5.05");
    for (const Ref<FishAI>& fish : koi) {
        EXPECT_TRUE(Does<FishMoveto>(fish));
        EXPECT_FLOAT_EQ(fish->agent->acceleration, 1);
        EXPECT_FALSE(fish->capsule->IsEnabled()) << "until a swim has ended";
    }
}

TEST_F(KoiModels, ASwimThatCannotArriveEndsAfterTenSeconds) {
    koi[0]->ChangeState(std::make_unique<FishMoveto>());
    // The raw pointer serves only to recognise the task; once the swim ends, the same object is
    // found in PreviousTask.
    const FishAITask* stuck = koi[0]->CurrentTask.get();
    // Without speed the koi cannot arrive, so only the time limit can end the swim: 9.9 seconds is
    // short of it and 10.1 is past it.
    koi[0]->agent->speed = 0;
    Play("wait 9.9");
    EXPECT_EQ(koi[0]->CurrentTask.get(), stuck);
    Play("wait 0.2");
    EXPECT_EQ(koi[0]->PreviousTask.get(), stuck);
    EXPECT_TRUE(koi[0]->capsule->IsEnabled());
}

class CoinJump : public GameTest {
protected:
    void SetUp() override { Play("boot\nfurnish 1 1\nhall\ncoins 1 2"); }

    // Null when no table has id 1.
    static Ref<ExhibitionTableCtrl> FirstTable() {
        for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
            if (table->pTable->id == 1)
                return table;
        }
        return {};
    }
};

TEST_F(CoinJump, TheFingerPointsAtACoinThatIsStillThereAndAtNoneThatWasTaken) {
    // The first jump shows that the finger does appear while coins lie there. Without it, a finger
    // that never came would pass the check at the end.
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

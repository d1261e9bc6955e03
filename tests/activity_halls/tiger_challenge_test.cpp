#include "activity_halls/records/activity_rows.h"
#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

class TigerChallenge : public GameTest {
protected:
    void SetUp() override {
        Play(
            "include activity_halls/to_tiger_activity.steps\n"
            "include activity_halls/enter_tiger_stage.steps");
    }

    static void ReplaceStone(const PStone& row, bool hasCore) {
        BoothManager& booth = BoothManager::Instance();
        booth.CurrentStoneCtrl()->GetNode().DestroyNow();
        const Ref<Node> stone = BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_STONE_PATH, row.model);
        Util::SetParent(stone, booth.GetSlot());
        booth.SetCurrentStoneCtrl(stone->AddComponent<StoneItemCtrl>());
        booth.CurrentStoneCtrl()->InitTigerBuy({.stoneId = row.id, .coreId = 1, .hasCore = hasCore});
    }

    /// Guesses right on every kind of stone in turn, each of which the saw must cut within its time.
    void CutEveryStone() {
        BoothManager::Instance().iStoneNum = 100;
        int guesses = 0;
        for (const PStone& row : Rows<PStone>()) {
            SCOPED_TRACE(row.model);
            ReplaceStone(row, guesses % 2 == 0);
            Play(
                "until-tappable TigerGameWnd/m_btnHave\n"
                "expect-hidden TigerGame/Sparks\n"
                "guess right\n"
                "until TigerGameWnd/m_Success 2.6\n"
                "until TigerTipWnd");
            EXPECT_EQ(TigerGameCtrl::Instance().StoneProgress, ++guesses);
        }
    }
};

// A stone that the edge or the plane misses would hang a paid stage, and a kept half that is met would be judged again.
TEST_F(TigerChallenge, EveryStoneIsCutOnceAndOnlyAfterTheGuess) {
    CutEveryStone();

    const Ref<Node> number = UIManager::Instance().FindWnd(Wnd::TigerGame)->Find("m_Preview/m_Round");
    const auto shown =
        std::ranges::count_if(number->Children(), [](const Ref<Node>& part) { return part->IsActive(); });
    EXPECT_EQ(shown, 4) << "two digits between two words, and no older ones";
}

// A slow machine draws ten frames a second, each of which moves the saw three times as far as at thirty.
TEST_F(TigerChallenge, AtTenFramesASecondEveryStoneIsCutInTime) {
    Play("fps 10");
    CutEveryStone();
}

// A stage may leave its opponent out, and then nobody reacts to a right guess.
TEST_F(TigerChallenge, AStageWithoutAnOpponentIsPlayedAllTheSame) {
    TigerGameCtrl& game = TigerGameCtrl::Instance();
    const_cast<PTigerActivity*>(game.pActivity)->boss = "|JueSe_02|JueSe_03";
    BoothManager::Instance().QuitBooth();
    game.Init(*game.pActivity);
    SendNotification(TIGER_ACTIVITY_RESET);

    Play(
        "until-tappable TigerGameWnd/m_btnHave\n"
        "guess right\n"
        "until TigerGameWnd/m_Success 2.6\n"
        "until TigerTipWnd");
    EXPECT_EQ(game.StoneProgress, 1);
    EXPECT_EQ(game.BossSlot->ChildCount(), 0) << "the opponent of the stage before";
}

} // namespace
} // namespace Quorvane

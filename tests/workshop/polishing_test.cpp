/*
 * Checks the arithmetic of polishing directly and plays the polishing window through scripts, in
 * both its generations. The fixture starts each test in the hall; Open then goes through a booth
 * to reach the window, which has no pieces until POLISHING_OPEN brings them. Tests that open the
 * window more than once must finish the piece and let the window go before they open it again.
 */
#include <cstdint>
#include <limits>

#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/input/input.h"

#include "support/game_test.h"
#include "support/save_test.h"
#include "workshop/polishing/first_generation/mesh_rotate.h"
#include "workshop/polishing/first_generation/polishing_window.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/polishing/polisher.h"

namespace Quorvane {
namespace {

UJade Piece(int jadeId, bool isExhibition) {
    return {.ProtoId = jadeId,
            .Icon = "Bangle-A-Bean",
            .CarveStyleId = jadeId,
            .CoreId = 2,
            .IsExhibition = isExhibition,
            .ExhibitionTableId = 1,
            .BoothId = 1};
}

TEST(PolishRules, ProgressAndPraiseFollowTheShareThatIsGone) {
    // Progress is the share gone over the share needed, held within 0 and 1: with 0.6 left and 0.8
    // needed it is 0.4 / 0.8 = 0.5. A stage shows only shortly after a quarter, a half or three
    // quarters, and at the end; in between it falls back to 0, as at 0.5 and 0.97. Needing nothing
    // counts as finished.
    const struct {
        float left, needed, progress;
        int stage;
    } cases[] = {{1, 0.8f, 0, 0},      {0.75f, 1, 0.25f, 0}, {0.72f, 1, 0.28f, 1}, {0.6f, 0.8f, 0.5f, 0},
                 {0.48f, 1, 0.52f, 2}, {0.22f, 1, 0.78f, 3}, {0.03f, 1, 0.97f, 0}, {0.1f, 0.8f, 1, 4},
                 {0.99f, 0, 1, 4},     {1.2f, 0.8f, 0, 0}};
    for (const auto& [left, needed, progress, stage] : cases) {
        EXPECT_FLOAT_EQ(PolishProgress(left, needed), progress) << left;
        EXPECT_EQ(GetStage(progress), stage) << progress;
    }
}

class Polishing : public GameTest {
protected:
    void SetUp() override { Play("boot\nfurnish 2 1\nhall"); }

    Ref<Node> Open() {
        Play("enter-booth 1\nuntil-tappable BoothAreaWnd/m_btnHome");
        // The booth is only a way in: its window has to be ready before it is closed, and the
        // polishing window then takes its place.
        UIManager::Instance().CloseWndBy(Wnd::BoothArea);
        return UIManager::Instance().OpenWndBy(Wnd::PolishIng);
    }

    /// No template carries the first generation, so it is put in the second's place.
    void OpenFirstGeneration(std::vector<UJade> pieces) {
        const Ref<Node> window = Open();
        // The second generation's component and its Polisher node are removed at once, not at the
        // end of the frame, so that they are gone before the notification hands the pieces to the
        // new component.
        window->GetComponent<UIBase>()->Sleep();
        window->GetComponent<UIBase>()->DestroyComponentNow();
        Target("Polisher").DestroyNow();
        window->AddComponent<UI_PolishingLogic>()->WakeUp();
        SendNotification(POLISHING_OPEN, std::move(pieces));
    }
};

TEST_F(Polishing, EachRunBeginsWithAWholeSkinThatTwoFingersDoNotRub) {
    for (int run = 0; run < 2; ++run) {
        // The second run starts from what the first left behind, so a skin that stayed polished
        // would show up as more than 0%.
        Open();
        SendNotification(POLISHING_OPEN, std::vector{Piece(101, true)});
        Play("tap PolishIngWnd/m_PaoGuangBtn\npress 100 1800\nmove 120 1800 0.1\nrelease");

        // Pointer 7 stays down while the script rubs with its own finger, so nothing may be
        // polished. It has to be lifted again before the rub below, which must finish the piece.
        Service<Input>().PointerDown(7, {100, 100});
        Play("rub 1\nexpect-text PolishIngWnd/m_BaiFenBi 0%\nexpect-hidden Polisher/Grinder");
        Service<Input>().PointerUp(7, {100, 100});

        Play(R"(rub
                expect-sound Stop_PaoGuang
                expect-text PolishIngWnd/m_JinDuText 光芒万丈
                expect-hidden Polisher/Surface
                tap PolishIngWnd/m_WanChengBtn
                until-gone TransitionPanel
                expect-hidden Polisher/Root)");
    }
}

TEST_F(Polishing, TheSameRubbingPolishesAsMuchAtAnyFrameRate) {
    const auto polishedBy = [this](int fps) {
        Open();
        SendNotification(POLISHING_OPEN, std::vector{Piece(101, true)});
        Play(fmt::format("tap PolishIngWnd/m_PaoGuangBtn\nfps {}\nrub 2.7\nfps 60", fps));
        // The share is read before the next rub polishes the rest away. That rub is needed only to
        // finish the piece, so that the next frame rate starts with a new window.
        const float polished = 1 - Target("Polisher").GetComponent<PolisherV2>()->m_Paint->ShareLeft();
        Play("rub\ntap PolishIngWnd/m_WanChengBtn\nuntil-gone TransitionPanel");
        return polished;
    };
    const float at60 = polishedBy(60);
    // Without this floor, runs that polished nothing would agree with each other. It also keeps
    // the tolerance of 0.03 below 15% of the amount compared.
    EXPECT_GT(at60, 0.2f);
    for (const int fps : {10, 3, 1})
        EXPECT_NEAR(polishedBy(fps), at60, 0.03f) << fps << " frames a second";
}

TEST_F(Polishing, TheFirstGenerationPaysOnceAndTakesItsPieceToTheTable) {
    const std::vector pieces{Piece(201, false), Piece(101, true)};
    // The expected gold is worked out before the window opens, and counts both pieces, the
    // exhibited one too. The double tap below must not pay it twice.
    const int goldAfterSale = Hall().Gold + SalePriceOf(pieces[0]) + SalePriceOf(pieces[1]);
    OpenFirstGeneration(pieces);
    Play("double-tap PolishIngWnd/m_PaoGuangBtn\nexpect-hidden PolishIngWnd/m_JinDuImgA");
    EXPECT_EQ(Hall().Gold, goldAfterSale);

    Play(R"(until PolishIngWnd/m_JinDuImgA 1.1
            rub
            expect-sound Play_PaoGuang
            expect-shown PolishIngWnd/m_FillText(Clone)
            expect-text PolishIngWnd/m_BaiFenBi 100%
            expect-text PolishIngWnd/m_JinDuText 光芒万丈
            press 540 1200
            expect-hidden PolishIng/Root(Clone)/Grinder
            release
            tap PolishIngWnd/m_WanChengBtn
            until-gone PolishIngWnd
            expect CurrentExhibition.RoomList.0.TableList.0.Jades.0.Icon Bangle-A-Bean)");
    EXPECT_FALSE(FindTarget("PolishIng/Root(Clone)"));
}

TEST_F(Polishing, TheFirstGenerationSellsOnce) {
    const int goldAfterSale = Hall().Gold + SalePriceOf(Piece(201, false));
    OpenFirstGeneration({Piece(201, false)});
    // The window is still there 2.8 seconds after the tap, which leaves the second tap time to do
    // harm; the gold shows that it sold nothing more.
    Play("double-tap PolishIngWnd/m_ShouChuBtn\nwait 2.8\nexpect-shown PolishIngWnd\nuntil-gone PolishIngWnd 0.4");
    EXPECT_EQ(Hall().Gold, goldAfterSale);
}

// Each price fits in an int but their sum does not: the purse fills, where the sum was cast and took gold away.
TEST_F(Polishing, ASaleWorthMoreThanAnIntHoldsFillsThePurse) {
    constexpr int kMostGold = std::numeric_limits<int>::max();
    LoadRows<PSellPrice>(R"([{"id": 201, "carve_style": 201, "Sell_Price": 1.9e9}])");
    const std::vector pieces{Piece(201, false), Piece(201, false)};
    // The premise of the test: twice 1.9e9 is 3.8e9, above the limit of about 2.147e9. The price
    // is widened before it is doubled, or this check would overflow itself.
    ASSERT_GT(std::int64_t{SalePriceOf(pieces[0])} * 2, kMostGold);
    for (const bool firstGeneration : {false, true}) {
        SCOPED_TRACE(firstGeneration);
        // The first pass leaves the purse full, so the second needs it set back to show anything.
        Hall().Gold = 1000;
        if (firstGeneration) {
            OpenFirstGeneration(pieces);
        } else {
            Open();
            SendNotification(POLISHING_OPEN, pieces);
        }
        Play("tap PolishIngWnd/m_ShouChuBtn\nuntil-gone PolishIngWnd");
        EXPECT_EQ(Hall().Gold, kMostGold);
    }
}

TEST_F(Polishing, AStageWithoutSlotsStillLetsTheFingerPolish) {
    const Ref<PolisherV2> polisher = Node::Create("Bare")->AddComponent<PolisherV2>();
    // The slots node exists but has no children, so StartPolishing finds no slot to use.
    polisher->m_Slots = Node::Create("Slots", &polisher->GetNode());
    EXPECT_NO_THROW(polisher->StartPolishing());
}

TEST_F(Polishing, AMeshFollowsALongEnoughDragUnlessItTurnsByItself) {
    const Ref<Node> mesh = Node::Create("Mesh");
    const Ref<MeshRotate> rotate = mesh->AddComponent<MeshRotate>();
    driver.Drag({100, 1000}, {180, 1000}, 0.2);
    EXPECT_EQ(mesh->LocalRotation(), kNoRotation);

    driver.Drag({100, 1000}, {500, 600}, 0.5);
    // Angles come back between 0 and 360, so 340 is a turn of 20 degrees backwards, and 277 one of
    // about 83.
    EXPECT_NEAR(mesh->LocalEuler().x, 340, 0.01);
    EXPECT_NEAR(mesh->LocalEuler().y, 277, 4);

    // The same drag would lower y again. Instead y climbs from about 277 to 318 in the second it
    // lasts, which is the mesh's own turning.
    rotate->BRotation = true;
    driver.Drag({100, 1000}, {500, 600}, 1);
    EXPECT_NEAR(mesh->LocalEuler().y, 318, 3);
}

} // namespace
} // namespace Quorvane

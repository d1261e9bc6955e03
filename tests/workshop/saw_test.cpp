#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "support/game_test.h"
#include "support/save_test.h"
#include "workshop/saw/electric_saw.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

class Saw : public GameTest {
protected:
    Saw() {
        Play("hall\ninclude stone/to_workshop.steps");
        stone = &BoothManager::Instance().CurrentStoneCtrl()->GetNode();
        cuts = std::make_unique<NotificationLog>(
            std::initializer_list<CLIENT_NOTIFI_ID>{STONE_SLICE_START, STONE_SLICE_END, STONE_OPEN_SLICE_RESULT});
    }

    Ref<SlicedStone> Cut() {
        Play("include workshop/cut_stone.steps");
        return cuts->args.back().As<Ref<SlicedStone>>();
    }

    Ref<Node> stone;
    std::unique_ptr<NotificationLog> cuts;
};

TEST_F(Saw, OnlyAnUpwardDragWithTheListClosedMovesTheStone) {
    const Vec3 rest = stone->Position();
    Play("tap m_SelectSawBtn\ndrag 40 600 40 900 0.3\ntap SawSkinWnd/m_BackBtn");
    Play("drag 300 600 600 850 0.3");
    Play("drag 540 900 540 600 0.3");
    EXPECT_EQ(stone->Position(), rest);

    Play("drag 540 600 560 660 0.3\nexpect-hidden m_SelectSawBtn");
    EXPECT_GT(stone->Position().y, rest.y);
    EXPECT_EQ(stone->Position().x, rest.x);
    EXPECT_THAT(cuts->ids, testing::IsEmpty());
}

TEST_F(Saw, ATurnedStoneIsCutOnceAndEndsSquareToTheCamera) {
    Play("drag 300 700 560 700 0.3");
    ASSERT_GT(stone->LocalEuler().y, 1);
    const Ref<SlicedStone> half = Cut();
    Play("drag 540 600 540 1700 0.3\nwait 2");
    EXPECT_THAT(cuts->ids, ElementsAre(STONE_SLICE_START, STONE_SLICE_END, STONE_OPEN_SLICE_RESULT));

    Vec3 normal;
    const float depth = half->GetCrossZDist(normal);
    const Node& camera = half->workshopCamera->GetNode();
    EXPECT_LT(glm::length(normal + camera.Forward()), glm::radians(0.01f));
    EXPECT_NEAR(depth, half->hull->Position().z - camera.Position().z - 0.01f, 1e-4f);
    EXPECT_FALSE(half->GetNode().Parent());
    EXPECT_FALSE(Node::FindInScene("Upper_Hull"));
}

TEST_F(Saw, AFlickThatJumpsTheEdgeStillCuts) {
    Play("drag 540 200 540 2100 0\nuntil SliceResultWnd");
    EXPECT_THAT(cuts->ids, ElementsAre(STONE_SLICE_START, STONE_SLICE_END, STONE_OPEN_SLICE_RESULT));
}

// The push takes a second, and the result comes two seconds after the cut: about 2.5 s in all, give or take the
// frame of 0.1 s in which the stone crosses the blade.
TEST_F(Saw, AtTenFramesASecondAPushCutsOnceAndTheResultFollowsInItsTime) {
    Play("fps 10");
    const double start = driver.PlayedSeconds();
    EXPECT_TRUE(Cut()->SliceSuccess);
    EXPECT_THAT(cuts->ids, ElementsAre(STONE_SLICE_START, STONE_SLICE_END, STONE_OPEN_SLICE_RESULT));
    EXPECT_THAT(driver.PlayedSeconds() - start, AllOf(Gt(2.39), Lt(2.6)));
}

TEST_F(Saw, AStoneThatMissesTheBladeGoesBackForAnotherTry) {
    stone->SetLocalPosition({0.2f, 0.15f, 0});
    Play("drag 540 600 540 660 0.3\nwait 0.1\nexpect-shown WorkshopWnd/m_Hint");
    EXPECT_THAT(cuts->ids, ElementsAre(STONE_SLICE_START));
    EXPECT_TRUE(Cut()->SliceSuccess);
}

TEST_F(Saw, ACrackLightsUpUnderAStyleUntilThatIsDropped) {
    BoothManager& booth = BoothManager::Instance();
    booth.CurrentUStone()->iCrackRate = 100;
    const Ref<SlicedStone> half = Cut();
    EXPECT_TRUE(half->IsCrack && half->Stone()->bGenCrack);
    const Ref<MeshRenderer> crack = half->hull->Find<MeshRenderer>("Lower_Hull-Crack");
    const auto isLit = [&] { return crack->materials[0]->GetFloat("Collision_Color_ONOFF") == 1; };

    const Ref<Node> style = Node::Create("Style");
    style->AddComponent<BoxCollider>()->size = Vec3(0.01f);
    style->SetPosition(crack->GetNode().Position());
    Play("wait 0.1");
    EXPECT_FALSE(isLit());
    style->SetLayer("CarveStyle");
    Play("wait 0.1");
    EXPECT_TRUE(isLit());
    SendNotification(STONE_DROP_CARVE_STYLE);
    EXPECT_FALSE(isLit());
}

TEST_F(Saw, TheBladeSoundStartsAgainOnlyOnceTheStopHasComeThrough) {
    ElectricSaw& saw = *Node::FindInScene("ElectricSaw")->GetComponent<ElectricSaw>();
    const auto startsHeard = [&] {
        const auto count = std::ranges::count(driver.sounds, std::string("Play_QieShiTou"));
        driver.sounds.clear();
        return count;
    };
    startsHeard();

    saw.OnStoneMoving(0.01f);
    saw.OnStoneMoving(0.01f);
    EXPECT_EQ(startsHeard(), 1);

    // Still for a moment, then moving again before the stop is due: the sound that is playing goes on.
    saw.OnStoneMoving(0);
    Play("wait 0.1");
    saw.OnStoneMoving(0.01f);
    EXPECT_EQ(startsHeard(), 0);

    // The stop that was due still comes, so the next move is heard afresh.
    Play("wait 0.2");
    saw.OnStoneMoving(0.01f);
    EXPECT_EQ(startsHeard(), 1);
}

/// How far the stone in the workshop rises under a slow, steady push of the finger at a frame rate.
float RiseUnderAPush(int fps, float seconds) {
    constexpr Vec2 kFrom{540, 600};
    // Slow enough that the stone stays below the blade and that each frame moves it a little.
    constexpr float kSpeed = 50;
    FreshGame game;
    game.Play("hall\ninclude stone/to_workshop.steps");
    const Ref<Node> stone = BoothManager::Instance().CurrentStoneCtrl()->GetNode();
    const float rest = stone->Position().y;
    game.driver.SetFrameLength(1.0 / fps);
    game.driver.Press(kFrom);
    game.driver.MoveTo(kFrom + Vec2(0, kSpeed * seconds), seconds);
    return stone->Position().y - rest;
}

// A push makes the stone heavier for as long as it has lasted. The energy for that comes a frame late, so a slow frame
// rate may leave the stone light a little longer: no longer than two of its frames.
TEST(SawPush, TheStoneRisesAsFarForTheSamePushAtAnyFrameRate) {
    constexpr float kSeconds = 6;
    const float at60 = RiseUnderAPush(60, kSeconds);
    for (const int fps : {10, 3, 1})
        EXPECT_NEAR(RiseUnderAPush(fps, kSeconds), at60, at60 * 2 / (kSeconds * fps)) << fps << " frames a second";
}

class Refund : public GameTest {};

TEST_F(Refund, ClaimingTheRewardLeavesTheWorkshopBehindThePanel) {
    Play("hall\ninclude workshop/to_barren_result.steps");
    NotificationLog leaving{MODULE_HIDE, BOOTH_CLOSE};
    SendNotification(COMMON_REWARD_BACK);
    Play(
        "wait 0.9\nexpect-shown AdReturnGoldWnd\nwait 0.2\nexpect-hidden AdReturnGoldWnd\nexpect-hidden "
        "SliceResultWnd");
    EXPECT_THAT(leaving.ids, ElementsAre(MODULE_HIDE, BOOTH_CLOSE));
    Play("until-gone TransitionPanel");
}

} // namespace
} // namespace Quorvane

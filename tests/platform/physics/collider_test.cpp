/*
 * Builds scenes from markup and checks how colliders are picked by a tap, overlap, meet rays and
 * report contacts. Queries are asked straight after a change to the scene, whereas contacts are
 * reported through events while time runs. The contact tests therefore listen first, run for a
 * moment and compare one string that holds entries and exits in the order they were heard.
 */
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_3d.h"
#include "platform/physics/falling_body.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

class ColliderTest : public WorldTest {
protected:
    /// A flat square from (-1, -1) to (1, 1), seen from -z, with UVs from 0 to 1.
    static Ref<Node> SpawnSheet() {
        const Ref<Node> sheet = Node::Create("Sheet");
        // The two triangles meet along the diagonal from (-1, -1) to (1, 1). An empty submesh
        // stands between them, so the collider has to gather triangles from more than the first
        // one.
        sheet->AddComponent<MeshRenderer>()->mesh = std::make_shared<Mesh>(MeshData{
            .vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
            .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .submeshes = {{0, 1, 2}, {}, {0, 2, 3}},
        });
        sheet->AddComponent<MeshCollider>();
        return sheet;
    }

    void Listen(Ref<Collider> collider) {
        collider->contactEntered.Add([this](Collider& other) { heard += "+" + other.GetNode().Name(); });
        collider->contactExited.Add([this](Collider& other) { heard += "-" + other.GetNode().Name(); });
    }

    std::string heard;
};

TEST_F(ColliderTest, ATapTakesTheNearestThenTheTopmostThenTheSmallest) {
    const auto hall = Spawn(R"(<Node name="Hall" layer="Tapped">
        <BoxCollider2D name="Coin" size="0.5 0.5"/>
        <BoxCollider2D name="Table" size="8 2"/>
        <CircleCollider2D name="Sign" pos="3 0" scale="2"><SpriteRenderer sortingOrder="-1"/></CircleCollider2D>
        <BoxCollider2D name="Thief" pos="-3 0" size="1 30"><SpriteRenderer sortingOrder="1"/></BoxCollider2D>
        <BoxCollider2D name="Roof" pos="0 5 -1" size="9 1" rot="45"/>
        <BoxCollider2D name="Hidden" scale="0"/>
        <BoxCollider2D name="Off" size="0.1" active="false"/>
        <BoxCollider2D name="Door" size="0.1" layer="Untapped"/>
      </Node>)");
    // Coin beats Table at the same depth by its size, Thief beats Table by its sorting order, and
    // Roof beats Thief because it lies nearer, at z -1. The point (3, 5) would be inside Roof if
    // its turn by 45 degrees were ignored. Hidden, Off and Door share Coin's place and are
    // smaller, so they would win if they counted.
    const struct {
        Vec2 point;
        const char* name;
    } cases[] = {{{0, 0}, "Coin"},   {{1, 0}, "Table"}, {{3, 0}, "Table"}, {{3.9f, 0}, "Table"},
                 {{-3, 0}, "Thief"}, {{-3, 2}, "Roof"}, {{3, 5}, ""}};
    for (const auto& [point, name] : cases) {
        const auto hit = Physics2D::Pick({Vec3(point, -10), kForward}, "Tapped");
        EXPECT_EQ(hit ? hit->GetNode().Name() : "", name) << point.x << " " << point.y;
    }
    hall->SetPosition({100, 0, 0});
    // Coin's right side is at x 100.25, which is 0.75 from the centre and so within reach, as is
    // Table.
    EXPECT_EQ(Physics2D::OverlapCircle({101, 0}, 0.8f, "Tapped").size(), 2u);
    // Coin's nearest corner, (100.25, 0.25), is about 1.06 away. It is missed although Coin
    // overlaps the square around the circle.
    EXPECT_EQ(Physics2D::OverlapCircle({101, 1}, 1, "Tapped").size(), 1u);
    hall->Find<Collider2D>("Coin")->SetEnabled(false);
    EXPECT_EQ(Physics2D::Pick({{100, 0, -10}, kForward}, "Tapped")->GetNode().Name(), "Table");
    EXPECT_EQ(Physics2D::OverlapCircle({101, 0}, 0.8f, "Tapped").size(), 1u);
}

TEST_F(ColliderTest, ABoxDoesNotTouchTheNeighboursWithWhichItSharesASide) {
    // At scale 0.7 Chip ends and Beside begins at x 0.35, give or take rounding, and that must not
    // count as touching.
    const auto board = Spawn(R"(<Node name="Board" layer="Cell" scale="0.7">
        <BoxCollider2D name="Chip"/><BoxCollider2D name="Over"/><BoxCollider2D name="Beside" pos="1 0"/>
      </Node>)");
    EXPECT_TRUE(board->Find<Collider2D>("Chip")->IsTouching("Cell"));
    board->Find("Over")->SetActive(false);
    EXPECT_FALSE(board->Find<Collider2D>("Chip")->IsTouching("Cell"));
}

TEST_F(ColliderTest, ATriggerLeavesBeforeItEntersAndSkipsWhatAListenerTookAway) {
    const auto hall = Spawn(R"(<Node name="Hall">
        <BoxCollider2D name="B" pos="5 0"/><BoxCollider2D name="C" pos="5 0"/><BoxCollider2D name="A"/>
        <CircleCollider2D name="Bot" isTrigger="true"/>
      </Node>)");
    const auto bot = hall->Find<Collider>("Bot");
    Listen(bot);
    RunFor(0.1);
    // This is added after the contact with A, so the entry of B is the first to call it, and C is
    // gone before its own turn comes.
    bot->contactEntered.Add([&](Collider&) { hall->Find("C")->DestroyNow(); });
    bot->GetNode().SetPosition({5, 0, 0});
    RunFor(0.1);
    EXPECT_EQ(heard, "+A-A+B");
}

TEST_F(ColliderTest, ACastMeetsOnlyTheFrontOfAMeshWithinItsReach) {
    const auto sheet = SpawnSheet();
    sheet->SetPosition({0, 0, 1});
    sheet->SetLocalScale(0.1f);
    // The direction has length 5, yet the distance is measured in world units. The sheet now
    // reaches from -0.1 to 0.1, so x 0.05 gives u = 0.15 / 0.2 = 0.75 and y -0.08 gives v = 0.02 /
    // 0.2 = 0.1.
    const auto hit = Physics::CastRay({{0.05f, -0.08f, -1}, {0, 0, 5}}, Physics::kUnlimited);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 1e-5f);
    EXPECT_NEAR(glm::distance(hit->uv, Vec2(0.75f, 0.1f)), 0, 1e-5f);
    EXPECT_TRUE(Physics::CastLine({0, 0, 0}, {0, 0, 1.01f})) << "through the seam";
    EXPECT_FALSE(Physics::CastLine({0, 0, 0}, {0, 0, 0.99f}));
    // Coming from z 2, the line meets the back of the sheet.
    EXPECT_FALSE(Physics::CastLine({0, 0, 2}, {0, 0, 0}));
    EXPECT_FALSE(Physics::CastLine({0, 0, 0}, {0, 0, 2}, "Stone"));
    sheet->SetLocalScale(0);
    EXPECT_FALSE(Physics::CastLine({0, 0, 0}, {0, 0, 2}));
}

TEST_F(ColliderTest, ACastMissesTheSolidThatItStartsIn) {
    Spawn(R"(<Node name="Spots">
        <SphereCollider name="Far" pos="0 0 9" scale="2"/>
        <BoxCollider name="Near" pos="0 0 4" rot="0 45 0" size="2"/>
        <BoxCollider name="Around"/><SphereCollider name="Ball"/><BoxCollider name="Behind" pos="0 0 -3"/>
      </Node>)");
    // Around and Ball contain the start, and Behind lies the other way. Far is declared before
    // Near, so the order of the hits has to come from their distance. Near turns an edge towards
    // the ray, half a diagonal or the root of 2 before its centre.
    const auto hits = Physics::CastRayAll({Vec3(0), kForward}, 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].point.z, 4 - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(hits[1].point.z, 8, 1e-4f);
}

TEST_F(ColliderTest, PrimitivesTouchFlatMeshesAndEachOtherByTheirTrueShapes) {
    SpawnSheet()->SetLocalEuler({0, 0, 45});
    Spawn(R"(<BoxCollider name="Block" pos="10 0 0" rot="45"/>)");
    // Turned by 45 degrees, the sheet covers the points where |x| + |y| is at most 1.414; for
    // Block, measured from (10, 0), the limit is 0.707. The 0.2 box at (0.9, 0.9) has its nearest
    // corner at (0.8, 0.8), sum 1.6, and misses. A sphere there is 0.27 from the sheet, so radius
    // 0.3 touches and 0.2 does not.
    const struct {
        const char* probe;
        const char* heard;
    } cases[] = {
        {R"(BoxCollider size="0.1 0.1 0.01" pos="0.3 0 0.004")", "+Sheet"},
        {R"(BoxCollider size="0.1 0.1 0.01" pos="0.3 0 0.006")", ""},
        {R"(BoxCollider size="0.2" pos="0.9 0.9 0")", ""},
        {R"(SphereCollider radius="0.1" pos="0.5 0 0.09")", "+Sheet"},
        {R"(SphereCollider radius="0.3" pos="0.9 0.9 0")", "+Sheet"},
        {R"(SphereCollider radius="0.2" pos="0.9 0.9 0")", ""},
        {R"(BoxCollider size="0.2" pos="10.4 0.4 0")", "+Block"},
        {R"(BoxCollider size="0.2" pos="10.5 0.5 0")", ""},
        {R"(SphereCollider radius="0.25" pos="10.5 0.5 0")", "+Block"},
        {R"(SphereCollider radius="0.15" pos="10.5 0.5 0")", ""},
    };
    for (const auto& test : cases) {
        heard.clear();
        const auto probe = Spawn(fmt::format(R"(<{} name="Probe" isTrigger="true"/>)", test.probe));
        Listen(probe->GetComponent<Collider>());
        RunFor(0.1);
        EXPECT_EQ(heard, test.heard) << test.probe;
        // The probe has to go, or the next one could meet it as well as the scenery.
        probe->DestroyNow();
    }
}

TEST_F(ColliderTest, TwoTriggersEachHearOnceUnlessTheyIgnoreEachOther) {
    const auto style = Spawn(R"(<Node name="Style">
        <BoxCollider name="A" isTrigger="true"/><BoxCollider name="B" isTrigger="true"/></Node>)");
    const auto crack = Spawn(R"(<BoxCollider name="Crack" isTrigger="true"/>)");
    Collider::IgnoreEachOther(style->FindAllInChildren<Collider>());
    Listen(style->Find<Collider>("A"));
    Listen(crack->GetComponent<Collider>());
    RunFor(0.1);
    // A hears Crack, then Crack hears A and B. All three share one place, so without the call
    // above A would also have heard B.
    EXPECT_EQ(heard, "+Crack+A+B");
}

TEST_F(ColliderTest, ABodyFallsUntilItIsOutOfSight) {
    const auto slab = Spawn(R"(<FallingBody name="Slab"/>)");
    RunFor(1);
    // Half of 9.8 times one second squared is 4.9.
    EXPECT_NEAR(slab->Position().y, -4.9f, 0.01f);
    RunFor(10);
    EXPECT_FALSE(slab->GetComponent<FallingBody>()->IsEnabled());
}

} // namespace
} // namespace Quorvane

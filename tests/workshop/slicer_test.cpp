/*
 * Checks the slicer on two levels. For bare meshes, ExpectClosedHalves cuts with SliceMesh and
 * compares what Measure finds in the halves with the whole, over the game's own stones and a
 * spindle. For nodes, SlicedNodes cuts a rock that is moved and turned, and looks at what the
 * hulls are given: materials, cores, the rim's collider and the crack.
 */
#include "workshop/slicer/slicer.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "pack/meshes/shapes.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

constexpr int kNewSubmesh = 9;

struct Measures {
    double volume = 0;
    /// The sum of the triangles' oriented areas: nothing for a closed surface, and a hole's area otherwise.
    glm::dvec3 opening{0};
};

// Each triangle spans a tetrahedron with the origin, whose signed volume is added up. For (1,0,0),
// (0,1,0), (0,0,1) the area vector is (0.5, 0.5, 0.5), and its dot product with the first corner,
// over 3, gives 1/6. The total is the mesh's volume only if the surface is closed and wound
// outwards.
Measures Measure(const Mesh& mesh) {
    Measures sums;
    const MeshData& data = mesh.Data();
    for (const auto& indices : data.submeshes) {
        for (size_t at = 0; at < indices.size(); at += 3) {
            const glm::dvec3 a = data.vertices[indices[at]];
            const glm::dvec3 area = glm::cross(glm::dvec3(data.vertices[indices[at + 1]]) - a,
                                               glm::dvec3(data.vertices[indices[at + 2]]) - a) /
                                    2.0;
            sums.opening += area;
            sums.volume += glm::dot(a, area) / 3;
        }
    }
    return sums;
}

// With `splits` false the plane misses or merely touches the mesh: SliceMesh must still return a
// result, but with one hull that holds the whole volume and without a core. If there is no result,
// the ASSERT leaves this helper before the result is read, and the calling test goes on.
void ExpectClosedHalves(const Mesh& mesh, const Plane& plane, bool splits = true) {
    const std::optional<SlicedHull> cut = SliceMesh(mesh, plane, kNewSubmesh);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->IsSplit(), splits);
    EXPECT_EQ(cut->upper_hull && cut->lower_hull, splits);
    EXPECT_EQ(cut->lower_core_hull != nullptr, splits);

    double volume = 0;
    for (const auto& half : {cut->upper_hull, cut->lower_hull}) {
        if (!half)
            continue;
        // A half without its cut face would leave an opening. One turned inside out would still be
        // closed, so the sign of its volume is checked as well.
        EXPECT_LT(glm::length(Measure(*half).opening), 1e-5);
        EXPECT_GT(Measure(*half).volume, 0);
        volume += Measure(*half).volume;
    }
    EXPECT_NEAR(volume, Measure(mesh).volume, Measure(mesh).volume * 1e-4);
}

class ShippedStones : public GameTest {};

TEST_F(ShippedStones, FallIntoClosedHalvesWhoseVolumesAddUp) {
    Play("boot");
    for (const PStone& row : Rows<PStone>()) {
        SCOPED_TRACE(row.model);
        const Ref<Node> stone = BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_STONE_PATH, row.model);
        const Mesh& mesh = *stone->GetComponent<MeshRenderer>()->mesh;
        const Vec3 a = mesh.Data().vertices[mesh.Data().submeshes[0][0]];
        const Vec3 b = mesh.Data().vertices[mesh.Data().submeshes[0][1]];
        const Vec3 c = mesh.Data().vertices[mesh.Data().submeshes[0][2]];
        const Vec3 facing = glm::normalize(glm::cross(b - a, c - a));
        const Vec3 widest = mesh.LocalBounds().max;

        ExpectClosedHalves(mesh, Plane(Vec3(0), kRight));
        ExpectClosedHalves(mesh, Plane(Vec3(0), kUp));
        // This normal is at right angles to a, so the plane holds both the origin and the corner
        // a. The next one also holds b, and so runs along a whole edge of the stone.
        ExpectClosedHalves(mesh, Plane(a, Normalized(glm::cross(a, kUp))));
        ExpectClosedHalves(mesh, Plane(a, glm::normalize(glm::cross(a, b))));
        ExpectClosedHalves(mesh, Plane(kRight, kRight), false);
        ExpectClosedHalves(mesh, Plane(widest, kRight), false);
        // Along a face, from outside and from inside: the face stays with the rest of the stone.
        ExpectClosedHalves(mesh, Plane(a, facing), false);
        ExpectClosedHalves(mesh, Plane(a, -facing), false);
        // A sliver off the end, and a plane that passes a corner by less than it can tell.
        ExpectClosedHalves(mesh, Plane(widest - kRight * 0.001f, kRight));
        ExpectClosedHalves(mesh, Plane(a + kRight * Plane::kTolerance / 2.0f, kRight));

        // This half already has a cut face, and the second cut goes across it with the same
        // submesh number.
        const auto windowed = SliceMesh(mesh, Plane(kRight * 0.07f, kRight), kNewSubmesh)->lower_hull;
        ExpectClosedHalves(*windowed, Plane(Vec3(0), kForward));
    }
}

TEST(Slicer, ACutAlongALoopOfEdgesStillHasAFace) {
    // Two cones joined at their bases. The level plane meets the widest ring exactly along
    // existing edges and crosses no triangle, so the face has to come from those edges. The
    // upright plane passes through both tips.
    const Mesh spindle(MakeLathe({{0, -1}, {1, 0}, {0, 1}}, 8));
    ExpectClosedHalves(spindle, Plane(Vec3(0), kUp));
    ExpectClosedHalves(spindle, Plane(Vec3(0), kRight));
}

class SlicedNodes : public WorldTest {
protected:
    SlicedNodes() {
        renderer->mesh = std::make_shared<Mesh>(MakeRock({0.2f, 0.16f, 0.18f}, 3, 0.4f));
        renderer->materials = {rind};
        // Moved and turned, the stone's own axes differ from the world's, so a plane that was not
        // converted between them would give wrong results.
        stone->SetPosition({1, 2, 3});
        stone->SetLocalEuler({0, 50, 0});
    }

    SlicedHull Cut(const std::shared_ptr<Material>& faceMaterial = {}) {
        return SlicerExtensions::Slice(*stone, stone->Position(), kRight, faceMaterial).value();
    }

    static auto MaterialsOf(Ref<Node> node) { return node->GetComponent<MeshRenderer>()->materials; }

    // The renderer is made from the stone, so the stone has to be declared first.
    Ref<Node> stone = Node::Create("Stone");
    Ref<MeshRenderer> renderer = stone->AddComponent<MeshRenderer>();
    std::shared_ptr<Material> rind = std::make_shared<Material>();
    std::shared_ptr<Material> jade = std::make_shared<Material>();
};

TEST_F(SlicedNodes, TheFaceIsJadeOnAPlainHullAndRockUnderACore) {
    using testing::ElementsAre;
    EXPECT_THAT(MaterialsOf(Cut(jade).CreateUpperHull(*stone, jade)), ElementsAre(rind, jade));

    const Ref<Node> lower = Cut().CreateLowerHullWithCore(*stone, jade, {});
    const Ref<Node> upper = Cut().CreateUpperHullWithCore(*stone, jade);
    EXPECT_THAT(MaterialsOf(lower), ElementsAre(rind, rind));
    EXPECT_THAT(MaterialsOf(lower->Find("Lower_Hull-Core")), ElementsAre(jade));
    // The cut is at x = 1; each core lies 0.004 off it, the lower one's towards +x and the upper
    // one's towards -x.
    EXPECT_NEAR(lower->Find("Lower_Hull-Core")->Position().x, 1.004f, 1e-4f);
    EXPECT_NEAR(upper->Find("Upper_Hull-Core")->Position().x, 0.996f, 1e-4f);

    // A face of the rind's own material shares the rind's submesh, so one material is left and no
    // core is added.
    const Ref<Node> merged = Cut(rind).CreateLowerHullWithCore(*stone, jade, {});
    EXPECT_THAT(MaterialsOf(merged), ElementsAre(rind));
    EXPECT_EQ(merged->ChildCount(), 0);
}

TEST_F(SlicedNodes, TheRimRunsRoundTheFaceAndNeverAcrossIt) {
    SlicedHull cut = Cut();
    const Ref<Node> hull = cut.CreateLowerHullWithCore(*stone, jade, {});
    const Ref<MeshCollider> rim = hull->Find<MeshCollider>("Lower_Hull-Edge");
    const auto& outline = cut.section.outline;
    for (size_t at = 0; at < outline.size(); ++at) {
        const Vec3 midway = (outline[at].position + outline[(at + 1) % outline.size()].position) / 2.0f;
        // Scales a point on the outline towards the middle, 0.01 in front of the face. For a point
        // 0.2 from the middle, the probes lie 0.004 and 0.01 inside the outline: the first must
        // touch the rim and the second must not.
        const auto touchesAt = [&](float share) {
            return rim->Touches(Solids::Sphere{hull->ToWorld(midway * share) + kRight * 0.01f, 0.0002f});
        };
        EXPECT_TRUE(touchesAt(0.98f)) << at;
        EXPECT_FALSE(touchesAt(0.95f)) << at;
    }
}

TEST_F(SlicedNodes, ACrackRunsFromTheRimTowardsTheMiddle) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Ref<Node> crack = Spawn(R"(<Node name="C"><Node name="TopPoint" pos="0 0.05 0"/></Node>)");
        SlicedHull cut = Cut();
        cut.CreateLowerHullWithCore(*stone, jade, crack);

        const Vec3 middle = cut.crossSectionCenterPoint + kRight * 0.01f;
        const float topDistance = glm::distance(crack->Find("TopPoint")->Position(), middle);
        EXPECT_GT(topDistance, 0.055f);
        // TopPoint is 0.05 from the crack in the crack's own space but ends up only 0.025 farther
        // from the middle. With the top at 0.06, the crack itself stands at 0.035.
        EXPECT_NEAR(glm::distance(crack->Position(), middle), topDistance - 0.025f, 1e-4f);
        EXPECT_NEAR(crack->Position().x, 1.01f, 5e-4f);
        EXPECT_NEAR(crack->Forward().x, 1, 1e-4f);
    }
}

TEST_F(SlicedNodes, ANodeWithoutAMaterialForEachSubmeshIsRefused) {
    LogCapture log;
    // Two materials now stand against the rock's single submesh. The empty node below has no
    // renderer at all.
    renderer->materials.push_back(jade);
    EXPECT_FALSE(SlicerExtensions::Slice(*stone, stone->Position(), kRight));
    EXPECT_FALSE(SlicerExtensions::Slice(*Node::Create("Empty"), Vec3(0), kRight));
}

} // namespace
} // namespace Quorvane

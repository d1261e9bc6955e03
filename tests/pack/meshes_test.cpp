/*
 * Packs small mesh descriptions, loads the result and measures its geometry. Make does the
 * packing; ForEachTriangle and IsClosed serve the measurements, which cover volume, facing,
 * closedness, size and texture coordinates. Expected values come from the formulas of the ideal
 * shapes, with tolerances for their flat sides.
 */
#include <numbers>

#include "platform/render/mesh.h"
#include "support/content_test.h"

namespace Quorvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Meshes : public ContentTest {
protected:
    std::shared_ptr<Mesh> Make(const std::string& shapes) {
        // The ring's stroke covers radii 50 to 100 around (120, 120), so at width 2 a hundred
        // drawing units become 1. The faint rectangle must not count as part of the outline: with
        // it the shape would be wider than it is high. In the second drawing the three small
        // circles are holes, two in the outer ring and one in the inner.
        MustPack({{"sprites/A/a.svg", R"(<svg><symbol id="Ring" size="300 240">
                      <rect width="300" height="240" opacity="0.3"/>
                      <circle cx="120" cy="120" r="75" fill="none" stroke="green" stroke-width="50"/></symbol>
                      <symbol id="Rings" size="200 200">
                      <!-- A ring round a ring round a disc, each ring with a hole. -->
                      <path fill-rule="evenodd" d="
                        M0 100a100 100 0 1 0 200 0a100 100 0 1 0 -200 0Z
                        M30 100a70 70 0 1 0 140 0a70 70 0 1 0 -140 0Z
                        M50 100a50 50 0 1 0 100 0a50 50 0 1 0 -100 0Z
                        M75 100a25 25 0 1 0 50 0a25 25 0 1 0 -50 0Z
                        M90 100a10 10 0 1 0 20 0a10 10 0 1 0 -20 0Z
                        M94 15a6 6 0 1 0 12 0a6 6 0 1 0 -12 0Z
                        M177 100a8 8 0 1 0 16 0a8 8 0 1 0 -16 0Z
                        M95 138a5 5 0 1 0 10 0a5 5 0 1 0 -10 0Z"/>
                      </symbol></svg>)"},
                  {"models/m.xml", "<Mesh name='M'>" + shapes + "</Mesh>"}});
        return Packaged().Find<Mesh>("M");
    }

    static void ForEachTriangle(const MeshData& mesh, const std::function<void(uint32_t, uint32_t, uint32_t)>& visit) {
        for (const auto& corners : mesh.submeshes) {
            // Three indexes in a row make one triangle.
            for (size_t at = 0; at < corners.size(); at += 3)
                visit(corners[at], corners[at + 1], corners[at + 2]);
        }
    }

    /// Whether every edge is walked as often one way as the other, with vertices at one place taken as one.
    static bool IsClosed(const MeshData& mesh) {
        using Place = std::array<long, 3>;
        // Vertices that share a place but differ in normal or texture coordinate are separate
        // entries in the mesh. Rounding to 1/100000 brings them together, so 0.123456 becomes
        // 12346.
        const auto placeOf = [&](uint32_t vertex) {
            const Vec3 fine = mesh.vertices[vertex] * 1e5f;
            return Place{std::lround(fine.x), std::lround(fine.y), std::lround(fine.z)};
        };
        std::multiset<std::pair<Place, Place>> forwards;
        std::multiset<std::pair<Place, Place>> backwards;
        ForEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
            // In a closed body two neighbouring triangles walk their common edge in opposite
            // directions, so both multisets end up equal. A triangle on its own gives a to b
            // forwards and b to a backwards, with nothing to match them.
            for (const auto& [from, to] : {std::pair(a, b), {b, c}, {c, a}}) {
                forwards.emplace(placeOf(from), placeOf(to));
                backwards.emplace(placeOf(to), placeOf(from));
            }
        });
        return forwards == backwards;
    }
};

TEST_F(Meshes, BodiesAreClosedAndFaceOutwards) {
    // The mirrored box must still face outwards, and its quarter turn swaps the sizes 1 and 3. The
    // lathe's profile is a cone, a third of the cylinder's 3 pi. The ring's face is 1 - 0.25 =
    // 0.75 pi. For the nested rings, 1 - 0.49 + 0.25 - 0.0625 + 0.01 less the small holes 0.0036,
    // 0.0064 and 0.0025 gives 0.695 pi.
    const struct {
        const char* shape;
        Vec3 size;
        float volume;
    } cases[] = {
        {"<Box size='1 2 3'/>", {1, 2, 3}, 6},
        {"<Box size='1 2 3' bevel='0.1' scale='-1 1 1' rot='0 90 0'/>", {3, 2, 1}, 5.93f},
        {"<Sphere radius='1' sides='48'/>", Vec3(2), 4 * kPi / 3},
        {"<Cylinder radius='1' height='3' sides='48'/>", {2, 3, 2}, 3 * kPi},
        {"<Lathe profile='0 0; 1 0; 1 0; 0 3' sides='48'/>", {2, 3, 2}, kPi},
        {"<Extrude outline='Ring' width='2' depth='0.5'/>", {2, 2, 0.5f}, 0.75f * kPi * 0.5f},
        {"<Extrude outline='Ring' width='2' depth='0.5' detail='200'/>", {2, 2, 0.5f}, 0.75f * kPi * 0.5f},
        {"<Extrude outline='Rings' width='2' depth='0.5' detail='120'/>", {2, 2, 0.5f}, 0.695f * kPi * 0.5f},
        {"<Inflate outline='Ring' width='2' depth='0.5'/>", {2, 2, 0.5f}, 0.92f},
    };
    for (const auto& [shape, size, expectedVolume] : cases) {
        SCOPED_TRACE(shape);
        const auto mesh = Make(shape);
        const MeshData& data = mesh->Data();
        float volume = 0;
        int wronglyLit = 0;
        ForEachTriangle(data, [&](uint32_t a, uint32_t b, uint32_t c) {
            const Vec3 front = glm::cross(data.vertices[b] - data.vertices[a], data.vertices[c] - data.vertices[a]);
            // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to
            // that of the body. A body turned inside out would give a negative sum and fail the
            // comparison below.
            volume += glm::dot(front, data.vertices[a]) / 6;
            // A triangle counts as wrong when its normals point against its front, and also when
            // it has no area, since the product is then 0.
            wronglyLit += glm::dot(front, data.normals[a] + data.normals[b] + data.normals[c]) <= 0;
        });
        EXPECT_TRUE(IsClosed(data));
        EXPECT_EQ(wronglyLit, 0);
        // The tolerance is 4 percent of the volume, because flat sides cut a little off a round
        // shape.
        EXPECT_NEAR(volume, expectedVolume, 0.04f * expectedVolume);
        EXPECT_LT(glm::distance(mesh->LocalBounds().Size(), size), 0.03f);
    }
}

TEST_F(Meshes, AFlatOutlineTakesTrianglesForItsRimAndNoneForItsArea) {
    // This returns the number of indexes, three for each triangle; the comparison below is a
    // ratio, so the factor cancels out.
    const auto trianglesAt = [&](int detail) {
        return Make(fmt::format("<Extrude outline='Ring' width='2' depth='0.5' detail='{}'/>", detail))
            ->Data()
            .submeshes[0]
            .size();
    };
    // The rim grows with the detail; a grid over the face would grow with its square.
    EXPECT_LT(trianglesAt(200), 5 * trianglesAt(50));
}

TEST_F(Meshes, RocksAreConvexWithNoVertexOnACuttingPlane) {
    for (const char* rock : {"seed='1'", "seed='2' rough='0'", "seed='3' rough='1'"}) {
        SCOPED_TRACE(rock);
        const auto mesh = Make(std::string("<Rock size='0.2 0.14 0.16' ") + rock + "/>");
        const MeshData& data = mesh->Data();
        float bulge = 0;
        ForEachTriangle(data, [&](uint32_t a, uint32_t b, uint32_t c) {
            const Vec3 front = glm::cross(data.vertices[b] - data.vertices[a], data.vertices[c] - data.vertices[a]);
            // Measures how far any vertex stands out beyond the plane of any face. On a convex
            // body none does, so what remains is rounding error.
            for (const Vec3& vertex : data.vertices)
                bulge = std::max(bulge, glm::dot(glm::normalize(front), vertex - data.vertices[a]));
        });
        EXPECT_LT(bulge, 1e-5f);
        EXPECT_TRUE(IsClosed(data));
        EXPECT_THAT(data.submeshes[0].size() / 3, testing::AllOf(testing::Ge(300), testing::Le(1000)));
        // The bounds must reach exactly half of the size on each axis: 0.2 gives 0.1.
        EXPECT_LT(glm::distance(mesh->LocalBounds().max, Vec3(0.1f, 0.07f, 0.08f)), 1e-5f);
        EXPECT_TRUE(std::ranges::none_of(data.vertices, [](const Vec3& vertex) { return vertex.x == 0; }));
    }
}

TEST_F(Meshes, AnOutlineIsCentredAndPaintsItsFrontAndBackFromSeparateHalves) {
    const auto mesh = Make("<Inflate outline='Ring' width='2' depth='0.5'/>");
    EXPECT_LT(glm::length(mesh->LocalBounds().Center()), 0.01f);
    const MeshData& data = mesh->Data();
    for (size_t vertex = 0; vertex < data.vertices.size(); ++vertex) {
        const Vec3 point = data.vertices[vertex];
        // Points at z 0 lie on the seam between front and back, where neither half can be
        // expected.
        if (point.z == 0)
            continue;
        // This goes back from the mesh to the drawing, whose ring is centred at 120 on a canvas of
        // 300 by 240. The point x = 1 lies at 220 / 300 = 0.733; the front takes it from the right
        // half at 0.867, the back from the left half at 0.367.
        const Vec2 inDrawing = (Vec2(point) * 100.0f + 120.0f) / Vec2(300, 240);
        const Vec2 expected((inDrawing.x + (point.z > 0 ? 1 : 0)) / 2, inDrawing.y);
        ASSERT_LT(glm::distance(data.uvs[vertex], expected), 0.01f);
    }
}

} // namespace
} // namespace Quorvane

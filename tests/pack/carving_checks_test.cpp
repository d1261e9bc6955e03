/*
 * Checks two judgements about carvings on small hand-made shapes: whether styles fit together into
 * a given space, and how much of a mesh a finger can reach.
 */
#include "pack/model_checks/carving_checks.h"

#include <gtest/gtest.h>

#include "pack/meshes/shapes.h"

namespace Quorvane {
namespace {

TEST(CarvingChecks, StylesFitOnlyWhereTheirBallsHaveRoom) {
    const StyleOutline disc{{{0, 0, 0}, 4}};
    const StyleOutline rod{{{-3, 0, 0}, 1}, {{0, 0, 0}, 1}, {{3, 0, 0}, 1}};
    const StyleOutline charm{{{0, 0, 0}, 1.5f}};

    EXPECT_TRUE(StylesFit({disc}, 5));
    // The rod reaches from -4 to 4, so it needs a radius of 4 and 3.9 is just too little.
    EXPECT_FALSE(StylesFit({rod}, 3.9f));
    EXPECT_FALSE(StylesFit({disc, charm}, 5));
    EXPECT_TRUE(StylesFit({rod, charm, charm}, 5));
}

TEST(CarvingChecks, AFingerReachesWhatStandsButNotWhatLiesFlat) {
    MeshData plate = MakeQuad({1, 1}, 1, 1);
    EXPECT_GT(ReachableShare(Mesh(plate)), 0.95f);
    // Swapping y and z lays the standing plate flat.
    for (Vec3& vertex : plate.vertices)
        std::swap(vertex.y, vertex.z);
    EXPECT_EQ(ReachableShare(Mesh(plate)), 0);
}

} // namespace
} // namespace Quorvane

/*
 * Lays out small worlds in markup and checks how walkers find their way over flat ground and how a
 * swimmer moves through water. The walking tests send requests through one seeker, let frames run
 * and read what its event has gathered; they also ask the path service directly what can be walked
 * on or reached. The swimming test has its own pond and repeats one tour at several frame lengths
 * and game speeds, with the first run as the measure for the rest.
 */
#include "platform/navigation/path_service.h"
#include "platform/navigation/swim_agent.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

class PathTest : public WorldTest {
protected:
    PathTest() {
        seeker->completed.Add([this](const WalkPath& path) { answers.push_back(path); });
    }

    // The answer comes through the event while the frames run, so at(0) throws if five frames
    // bring none. The exchange empties the list, which keeps this answer out of the next call.
    WalkPath Ask(Vec3 from, Vec3 to) {
        seeker->Request(from, to);
        Frames(5);
        return std::exchange(answers, {}).at(0);
    }

    // A room above a street, parted by a hair-thin wall with a door at its right end; and an island.
    Ref<Node> hall = Spawn(R"(<Node name="Hall">
        <WalkArea name="Street" pos="0 -2" size="40 4"/>
        <WalkArea name="Room" pos="0 5" size="10 10"/>
        <WalkObstacle name="Wall" pos="-1 0.1" size="8 0.01"/>
        <WalkObstacle name="Door" pos="4 0.1" size="2 0.5"/>
        <WalkObstacle name="Table" pos="0 5" size="3 2"/>
        <WalkArea name="Island" pos="500 500" size="4 4"/>
      </Node>)");
    Ref<PathSeeker> seeker = Node::Create("Walker")->AddComponent<PathSeeker>();
    PathService& paths = Service<PathService>();
    std::vector<WalkPath> answers;
};

TEST_F(PathTest, AnOpenedDoorGivesAShortDenseAndSmoothWayOverTheGround) {
    const Vec3 from(-15, -2, 0), to(-3.1f, 8.2f, 0);
    EXPECT_TRUE(Ask(from, to).Failed());
    hall->Find("Door")->SetActive(false);
    const std::vector<Vec3> points = Ask(from, to).waypoints;
    ASSERT_GT(points.size(), 2u);
    EXPECT_EQ(points.front(), from);
    EXPECT_EQ(points.back(), to);
    // With the door gone, the shortest way bends round the wall's end at (3, 0.1) and the table's
    // corner at (-1.5, 4): about 18.1 + 6.0 + 4.5 = 28.6.
    float length = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 step = points[i] - points[i - 1];
        length += glm::length(step);
        EXPECT_TRUE(paths.IsWalkable(points[i])) << i;
        EXPECT_LT(glm::length(step), 0.4f) << i;
        EXPECT_GT(glm::dot(Normalized(step), Normalized(points[i + 1] - points[i])), 0.7f) << i;
    }
    EXPECT_LT(length, 32); // a taut string measures 29
}

TEST_F(PathTest, EndsAreSnappedToNearGroundOnly) {
    // The goal lies inside the table, which begins at y 4, so the way ends just short of that
    // edge.
    EXPECT_NEAR(Ask({-4, 2, 0}, {0, 4.5f, 0}).waypoints.back().y, 3.875f, 0.01f);
    EXPECT_EQ(Ask({1, 1, 0}, {1, 1, 0}).waypoints.back(), Vec3(1, 1, 0));
    // The island ends at x 502, so 503 is near enough to be snapped to it, while y -20 lies 16
    // below the street and is not.
    EXPECT_TRUE(paths.IsReachable({499, 499, 0}, {503, 500, 0}));
    EXPECT_FALSE(paths.IsReachable({0, -2, 0}, {500, 500, 0}));
    EXPECT_FALSE(paths.IsReachable({0, -2, 0}, {0, -20, 0}));
}

TEST_F(PathTest, OnlyTheLastRequestOfAnEnabledSeekerIsAnswered) {
    seeker->Request({0, -2, 0}, {5, -2, 0});
    seeker->Request({0, -2, 0}, {9, -2, 0});
    EXPECT_TRUE(answers.empty());
    Frames(2);
    // Switching the seeker off drops this request, and switching it on again does not revive it,
    // so the one answer is that for x 9.
    seeker->Request({0, -2, 0}, {1, -2, 0});
    seeker->SetActive(false);
    seeker->SetActive(true);
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].waypoints.back().x, 9);
}

TEST_F(PathTest, ALongSearchSpansFramesAndNoticesAChangeOfGround) {
    const auto field = Spawn(R"(<WalkArea name="Field" pos="0 200" size="60 60">
        <WalkObstacle name="Fence" pos="2 0" size="56 1"/>
        <WalkObstacle name="Gate" pos="-28 0" size="4 1" active="false"/>
      </WalkArea>)");
    // The fence covers x -26 to 30 and the gate the last gap, from -30 to -26. Closing it during
    // the search leaves no way round, so a path through the old gap would be wrong.
    seeker->Request({20, 190, 0}, {20, 210, 0});
    Frames(2);
    EXPECT_TRUE(answers.empty());
    field->Find("Gate")->SetActive(true);
    Frames(1);
    EXPECT_TRUE(answers.at(0).Failed());
}

using SwimTest = WorldTest;

// Swimming is worked out for short frames; in long ones a koi must keep to the same water and the same pace.
TEST_F(SwimTest, AKoiReachesEveryDestinationWithoutLeavingTheWaterOrJumpingInQuickAndSlowFrames) {
    Spawn(R"(<SwimArea name="Pond" pos="200 0 0" outline="-3 -6; 4 -6; 4 9; -3 9"/>)");
    const auto koi = Spawn(R"(<SwimAgent name="Koi" speed="1.5"/>)");
    const auto agent = koi->GetComponent<SwimAgent>();
    // The pond spans x 197 to 204 and z -6 to 9 at height 0. A goal outside is pulled to its
    // nearest point: (300, 1, 2) becomes (204, 0, 2).
    const struct {
        Vec3 asked, reached;
    } legs[] = {{{201, 0, -0.3f}, {201, 0, -0.3f}}, {{201.05f, 0, -0.3f}, {201.05f, 0, -0.3f}},
                {{300, 1, 2}, {204, 0, 2}},         {{204, 0, -5}, {204, 0, -5}},
                {{0, 0, -50}, {197, 0, -6}},        {{197, 0, -6}, {197, 0, -6}}};
    // At a third of a second and double speed, one frame covers 2/3 s of game time, in which the
    // koi may swim a whole unit.
    const struct {
        double frame;
        float scale;
    } rates[] = {{kFrame, 1}, {0.1, 1}, {1.0 / 3, 1}, {1.0 / 3, 2}};
    std::vector<double> quickArrivals;
    for (const auto& [frame, scale] : rates) {
        SCOPED_TRACE(fmt::format("{} s frames at {}", frame, scale));
        frameLength = frame;
        Time::SetScale(scale);
        agent->Place({201, 3, 0});
        koi->SetRotation(Quat(1, 0, 0, 0));
        for (size_t leg = 0; leg < std::size(legs); ++leg) {
            agent->SetDestination(legs[leg].asked);
            // Measured by the clock on the wall, sped up as the game is, which is how a player sees it.
            std::optional<double> arrival;
            // The loop runs on after the arrival, so a koi that drifts off again is caught by the
            // position check below.
            for (int frames = 1; frames * frame * scale <= 10; ++frames) {
                const Vec3 before = koi->Position();
                Frames(1);
                ASSERT_LE(glm::distance(before, koi->Position()), 1.51f * Time::Delta());
                ASSERT_LE(koi->Position().x, 204.001f);
                if (!arrival && agent->RemainingDistance() == 0)
                    arrival = frames * frame * scale;
            }
            ASSERT_TRUE(arrival) << leg;
            EXPECT_NEAR(glm::distance(koi->Position(), legs[leg].reached), 0, 1e-3f);
            if (quickArrivals.size() < std::size(legs))
                quickArrivals.push_back(*arrival);
            // The first rate fills quickArrivals and so meets its own times here; the others may
            // differ by one frame of game time plus 5 percent.
            EXPECT_NEAR(*arrival, quickArrivals[leg], frame * scale + 0.05 * quickArrivals[leg]) << leg;
        }
    }
}

} // namespace
} // namespace Quorvane

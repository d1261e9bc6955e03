#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace Quorvane {

/// A fixture with an empty world whose clocks the test moves.
class WorldTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    WorldTest() { Service<Clock>().SetWall(DateTime::Parse("2027-01-01 10:00"), 1); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(frameLength);
    }

    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameLength))); }

    /// Puts the nodes of a template's text into the scene, under their own names.
    Ref<Node> Spawn(std::string_view xml) { return world.Adopt(CopyTree(Template::Parse(xml)->Root())); }

    World world;
    /// How long each of the frames is.
    double frameLength = kFrame;
};

} // namespace Quorvane

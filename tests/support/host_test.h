#pragma once

#include "platform/host/host.h"
#include "platform/host/settings.h"
#include "platform/host/temp_folder.h"
#include "support/world_test.h"

namespace Quorvane {

/// A base of its own, so that the folder outlasts the world that writes to it.
struct WithDataFolder {
    TempFolder data;
};

/// A world on a headless host, with the built resource pack and an empty data folder.
class HostTest : protected WithDataFolder, public WorldTest {
protected:
    HostTest() { Host::Install({.persistentFolder = data.Path(), .headless = true}); }

    static void Set(std::string_view assignment) { Service<Settings>().Assign(assignment); }

    /// Steps until `reached`, for at most ten seconds of frames.
    testing::AssertionResult RunUntil(const std::function<bool()>& reached) {
        for (double waited = 0; waited < 10 && !reached(); waited += frameLength)
            Frames(1);
        return testing::AssertionResult(reached());
    }
};

} // namespace Quorvane

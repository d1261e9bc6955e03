#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/driver.h"
#include "platform/host/temp_folder.h"

namespace Quorvane {

/// The project's root, through the link that the build leaves beside the programs.
inline std::filesystem::path SourceFolder() {
    return std::filesystem::canonical(std::filesystem::canonical("/proc/self/exe").parent_path() / "source");
}

/// The whole game on an empty data folder. It starts with the first command: `Play("hall")`.
class GameTest : public testing::Test {
protected:
    GameTest() { driver.pictureFolder = pictures.Path(); }

    /// Runs script lines, as if from a file in tests/journeys. A command that fails ends the test.
    void Play(std::string_view script) { driver.Run(script, SourceFolder() / "tests/journeys/test"); }

    TempFolder data;
    TempFolder pictures;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
};

} // namespace Quorvane

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/driver.h"
#include "platform/host/files.h"
#include "platform/host/temp_folder.h"

namespace Quorvane {

/// Where the build leaves the programs, the game's package and the pack tool's cache.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

/// The project's root, through the link that the build leaves beside the programs.
inline std::filesystem::path SourceFolder() {
    return std::filesystem::canonical(BuildFolder() / "source");
}

/// A copy of the package that the build made, in links, so that a test may replace a file of it.
class PackageCopy : public TempFolder {
public:
    PackageCopy() {
        const std::filesystem::path built = BuildFolder() / "data";
        for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(built)) {
            const std::filesystem::path copy = *this / entry.path().lexically_relative(built);
            if (entry.is_directory())
                std::filesystem::create_directory(copy);
            else
                std::filesystem::create_symlink(entry, copy);
        }
    }

    /// The file is named from the package's root, such as "Android/init.txt".
    void Replace(const std::filesystem::path& file, std::string_view bytes) const {
        std::filesystem::remove(*this / file);
        Files::Write(*this / file, bytes);
    }
};

/// Runs script lines, as if from a file in tests/journeys. A command that fails throws.
inline void PlayScript(Driver& driver, std::string_view script) {
    driver.Run(script, SourceFolder() / "tests/journeys/test");
}

/// The whole game on an empty data folder. It starts with the first command: `Play("hall")`.
class GameTest : public testing::Test {
protected:
    GameTest() { driver.pictureFolder = pictures.Path(); }

    /// A command that fails ends the test.
    void Play(std::string_view script) { PlayScript(driver, script); }

    TempFolder data;
    TempFolder pictures;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
};

/// Another whole game on an empty data folder, for a test that compares runs.
struct FreshGame {
    void Play(std::string_view script) { PlayScript(driver, script); }

    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
};

} // namespace Quorvane

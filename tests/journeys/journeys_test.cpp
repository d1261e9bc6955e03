/*
 * Turns script files into tests, one for each, which play the script from start to end through the
 * driver. Registration happens while static objects are set up, so the tests exist before main
 * runs them.
 */
#include <set>

#include "platform/core/text.h"
#include "platform/host/files.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

class Journey : public GameTest {
public:
    explicit Journey(fs::path script) : script_(std::move(script)) {}

    void TestBody() override { driver.Run(Files::Read(script_), script_); }

private:
    fs::path script_;
};

/// Each ".txt" in this folder is a test. Steps that journeys share end in ".steps".
bool RegisterJourneys() {
    const fs::path folder = SourceFolder() / "tests/journeys";
    // The set sorts the paths, so the tests register in the same order whatever order the file
    // system lists them in.
    for (const fs::path& script : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
        if (script.extension() != ".txt")
            continue;
        // A script at a/b.txt becomes the test a_b.
        const std::string name = ReplaceAll(script.lexically_relative(folder).replace_extension().string(), "/", "_");
        testing::RegisterTest("Journey", name.c_str(), nullptr, nullptr, script.c_str(), 1,
                              [script]() -> GameTest* { return new Journey(script); });
    }
    return true;
}

[[maybe_unused]] const bool kJourneysAreRegistered = RegisterJourneys();

} // namespace
} // namespace Quorvane

#include "fuzz/targets/fuzz_targets.h"
#include "platform/host/files.h"
#include "support/game_test.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

// Every input that a fuzzer once found a fault with, fed again to its reader.
class FuzzCases : public HostTest {
protected:
    FuzzCases() { Fuzz::LoadTables(); }

    // A reader logs what it refuses; only an error caught at a boundary goes on to fail the test.
    const LogListener quiet{[](LogLevel level, std::string_view) { return level < LogLevel::Fault; }};
};

TEST_F(FuzzCases, EveryCaseIsRefusedOrReadSoundly) {
    const std::filesystem::path cases = SourceFolder() / "tests/fuzz/cases";
    int count = 0;
    for (const Fuzz::NamedTarget& target : Fuzz::Targets()) {
        if (!std::filesystem::is_directory(cases / target.name))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(cases / target.name)) {
            EXPECT_NO_THROW(target.run(Files::Read(entry.path()))) << entry.path().string();
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

TEST_F(FuzzCases, EachFolderOfCasesBelongsToAFuzzer) {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/cases"))
        EXPECT_NE(Fuzz::FindTarget(entry.path().filename().string()), nullptr) << entry.path().string();
}

} // namespace
} // namespace Quorvane

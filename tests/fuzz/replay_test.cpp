#include "fuzz/targets/fuzz_targets.h"
#include "platform/host/files.h"
#include "support/game_test.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

// Every input that a fuzzer once found a fault with, fed again to its reader.
class FuzzCases : public HostTest {
protected:
    FuzzCases() { Fuzz::Prepare(); }

    // A reader logs what it refuses; only an error caught at a boundary goes on to fail the test.
    const LogListener quiet{[](LogLevel level, std::string_view) { return level < LogLevel::Fault; }};
};

// Each folder of tests/fuzz/cases is named for its target.
TEST_F(FuzzCases, EveryCaseIsRefusedOrReadSoundly) {
    const std::filesystem::path cases = SourceFolder() / "tests/fuzz/cases";
    if (!std::filesystem::is_directory(cases))
        GTEST_SKIP() << "no fuzzer has found anything yet";
    for (const auto& folder : std::filesystem::directory_iterator(cases)) {
        const Fuzz::Target target = Fuzz::FindTarget(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << folder.path().string() << " is named for no target";
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_NO_THROW(target(Files::Read(entry.path()))) << entry.path().string();
    }
}

} // namespace
} // namespace Quorvane

#include "fuzz/targets/save_limits.h"
#include "foundation/save/user_manager.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/json.h"
#include "support/game_test.h"
#include "support/host_test.h"

namespace Quorvane {
namespace {

class SaveAtItsLimits : public HostTest {
protected:
    SaveAtItsLimits() { Fuzz::Prepare(); }

    const LogListener quiet{[](LogLevel level, std::string_view) { return level < LogLevel::Fault; }};
};

// The late save with every field at one limit of its kind: largest, lowest, 0 or nearest it, in turn. The game holds
// it as it reads it, and what the game then writes is taken whole.
TEST_F(SaveAtItsLimits, WhatTheGameWritesIsTakenWhole) {
    const std::string late = Files::Read(SourceFolder() / "tests/saves/late/player.dt");
    constexpr size_t kMostLimitsOfAKind = 5;
    for (size_t turn = 0; turn < kMostLimitsOfAKind; ++turn) {
        const std::unique_ptr<UPlayer> player = UserManager::ReadSave(late);
        Fuzz::SetToLimits(FieldOf(*player), UserManager::LongestText, [turn](size_t count) { return turn % count; });
        std::unique_ptr<UPlayer> held;
        ASSERT_NO_THROW(held = UserManager::ReadSave(ToJson(*player))) << turn;
        EXPECT_NO_THROW(Fuzz::ExpectTakenWholeOnceWritten(*held)) << turn;
    }
}

} // namespace
} // namespace Quorvane

#include <functional>
#include <random>

#include "foundation/save/user_manager.h"
#include "fuzz/targets/fuzz_targets.h"
#include "fuzz/targets/save_limits.h"
#include "platform/core/json.h"

namespace Quorvane::Fuzz {

// "player.dt": what the game reads at start. A save that it accepts must also come back whole once written, and so
// must the same save with its fields at limits that the input picks, as the game holds it once it has read it.
void Save(std::string_view input) {
    std::unique_ptr<UPlayer> player;
    try {
        player = UserManager::ReadSave(input);
    } catch (const std::runtime_error&) {
        return;
    }
    ExpectTakenWholeOnceWritten(*player);

    std::minstd_rand draws(static_cast<std::uint_fast32_t>(std::hash<std::string_view>{}(input)));
    SetToLimits(FieldOf(*player), UserManager::LongestText, [&draws](size_t count) { return draws() % count; });
    std::unique_ptr<UPlayer> atLimits;
    try {
        atLimits = UserManager::ReadSave(ToJson(*player));
    } catch (const std::runtime_error& error) {
        throw Finding(fmt::format("an accepted save with its fields at their limits is refused: {}", error.what()));
    }
    ExpectTakenWholeOnceWritten(*atLimits);
}

} // namespace Quorvane::Fuzz

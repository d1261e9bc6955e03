#include "foundation/save/user_manager.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Quorvane::Fuzz {

// "player.dt": what the game reads at start. A save that it accepts must also come back whole once written.
void Save(std::string_view input) {
    std::unique_ptr<UPlayer> player;
    try {
        player = UserManager::ReadSave(input);
    } catch (const std::runtime_error&) {
        return;
    }

    const std::string written = ToJson(*player);
    std::unique_ptr<UPlayer> again;
    SaveChanges changes;
    try {
        again = UserManager::ReadSave(written, &changes);
    } catch (const std::runtime_error& error) {
        throw Finding(fmt::format("an accepted save, once written, is refused: {}", error.what()));
    }
    if (!changes.Whole())
        throw Finding(fmt::format("an accepted save, once written, is not taken whole: lost {}; passed over {}",
                                  Join(changes.lost, ", "), Join(changes.passedOver, ", ")));
    if (ToJson(*again) != written)
        throw Finding("an accepted save, once written, reads back otherwise");
}

} // namespace Quorvane::Fuzz

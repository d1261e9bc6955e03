#include "fuzz/targets/fuzz_targets.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"

namespace Quorvane::Fuzz {

// The preferences file. Whatever it holds, opening it gives a set of values that can be saved and opened again.
void Preferences(std::string_view input) {
    const std::filesystem::path file = FreshScratchFolder() / "preferences.json";
    Files::Write(file, input);

    Quorvane::Preferences preferences;
    preferences.Open(file);
    preferences.SetString("fuzz", "a value set after opening");
    preferences.Save();
    if (preferences.HasUnsavedChanges())
        throw Finding("the preferences could not be saved");

    Quorvane::Preferences reopened;
    reopened.Open(file);
    if (reopened.GetString("fuzz") != preferences.GetString("fuzz"))
        throw Finding("a saved preference reads back otherwise");
}

} // namespace Quorvane::Fuzz

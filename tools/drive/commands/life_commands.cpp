/*
 * Brings the game up to the lobby or the hall, and changes what surrounds a run: clock, seed,
 * settings, data folder and time spent away. The commands work through the driver and its options,
 * the stored preferences and the loaded save. `now`, `seed` and `load` close the game before they
 * change anything, so a command such as `hall` has to follow to bring it up again.
 */
#include <filesystem>

#include "drive/command.h"
#include "drive/targets.h"
#include "foundation/game_setting.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/records/guide_progress.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/host/settings.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestBootSeconds = 30;

void UntilLobbyScene(Driver& driver) {
    driver.Until([] { return World::Current().SceneName() == "lobby"; }, kLongestBootSeconds, "the lobby scene");
}

void UntilHall(Driver& driver) {
    UntilLobbyScene(driver);
    driver.Until([] { return !FindTarget(Wnd::Loading); }, kLongestBootSeconds, "the loading window to close");
    driver.Frames(2);
}

/// Marks every group of the guide as played to its last step, and opens the door that its first step opens.
void SkipGuide() {
    // Rows may come in any order: with indexes 1, 3, 2 in a group, the row with 3 is kept. `last`
    // refers to the map's own entry, null for a new group, so assigning to it stores the row.
    std::map<int, const PBeginnerGuide*> lastSteps;
    for (const PBeginnerGuide& step : TableManager::Instance().GetPBeginnerGuideData()) {
        const PBeginnerGuide*& last = lastSteps[step.group];
        if (!last || step.index > last->index)
            last = &step;
    }
    for (const auto& [group, step] : lastSteps) {
        Service<Preferences>().SetInt(GuideFlagKey(group), 1);
        Service<Preferences>().SetInt(GuideLastKey(group), step->id);
    }
    Hall().RoomList.front()->DoorState = UExhibitionRoom::kDoorOpen;
}

} // namespace

// Stops where the save is loaded and the hall has not yet read it, which is the moment for `put`.
DRIVE_COMMAND(Boot, "boot") {
    UntilLobbyScene(driver);
}

DRIVE_COMMAND(Hall, "hall [guided|festive]") {
    UntilLobbyScene(driver);
    // Belongs between the two waits: by now the save is loaded, but the hall has not yet read it.
    if (words.Count() == 0 || words[0] != "guided")
        SkipGuide();
    UntilHall(driver);
    // Only a bare `hall` closes this window; after `guided` or `festive` it stays if it is open.
    if (words.Count() == 0 && UIManager::Instance().CheckWndOpened(Wnd::SpecialGift)) {
        UIManager::Instance().CloseWndBy(Wnd::SpecialGift);
        driver.Frames(1);
    }
}

DRIVE_COMMAND(Restart, "restart [SECONDS]") {
    driver.Close(words.NumberOr(0, 0));
}

DRIVE_COMMAND(Away, "away SECONDS") {
    driver.Away(words.Number(0));
}

DRIVE_COMMAND(Now, "now DATE") {
    driver.Close();
    driver.Options().now = DateTime::Parse(words[0]);
}

DRIVE_COMMAND(Seed, "seed NUMBER") {
    driver.Close();
    driver.Options().seed = static_cast<std::uint64_t>(words.Number(0));
}

DRIVE_COMMAND(Set, "set KEY=VALUE") {
    // A running game takes the value at once; the options keep it for later starts.
    if (driver.IsRunning())
        Service<Settings>().Assign(words[0]);
    driver.Options().host.settings.push_back(words[0]);
}

DRIVE_COMMAND(Gm, "gm") {
    driver.GetGame();
    GameSetting::OpenGM() = true;
}

DRIVE_COMMAND(ExpectQuit, "expect-quit") {
    if (!driver.GetGame().HasQuit())
        throw DriveError("the game goes on");
}

// Starts over from a copy of another data folder, named from the script's own.
DRIVE_COMMAND(Load, "load FOLDER") {
    driver.Close();
    const fs::path& dataFolder = driver.Options().host.persistentFolder;
    fs::create_directories(dataFolder);
    // Files of the same name are replaced; others already in the data folder stay.
    fs::copy(driver.currentScript.parent_path() / words[0], dataFolder,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

DRIVE_COMMAND(Include, "include FILE") {
    const fs::path file = driver.currentScript.parent_path() / words[0];
    driver.Run(Files::Read(file), file);
}

DRIVE_COMMAND(Repeat, "repeat COUNT COMMAND") {
    for (int i = 0; i < words.Number(0); ++i)
        RunCommand(driver, words.Rest(1));
}

} // namespace Quorvane

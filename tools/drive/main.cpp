/*
 * Reads the flags, runs one script in a driver and turns the outcome into the exit code. RunScript
 * counts the faults logged on the way, and main returns 0 for none and 1 for some. An exception,
 * such as a failed command, goes to RefuseToStart instead, whose result becomes the code.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/flags.h"
#include "drive/command.h"
#include "platform/host/files.h"
#include "platform/host/start_refusal.h"
#include "platform/host/temp_folder.h"
#include "platform/render/screen.h"

namespace Quorvane {
namespace {

/// Returns how many errors reached a boundary on the way.
int RunScript(GameOptions options, const std::string& script, const std::filesystem::path& pictureFolder,
              int drawHeight) {
    int faults = 0;
    const LogListener countFaults([&faults](LogLevel level, std::string_view) {
        faults += level == LogLevel::Fault;
        return false;
    });

    // The player's own save is touched only when it is asked for by name.
    const TempFolder scratch;
    if (options.host.persistentFolder.empty())
        options.host.persistentFolder = scratch.Path();

    // Declared after the listener and the scratch folder, so it is destroyed before them and its
    // game has both to the end.
    Driver driver(std::move(options));
    driver.pictureFolder = pictureFolder;
    driver.DrawEveryFrame(drawHeight);
    driver.Run(script == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::Read(script), script);
    // Closed here because the destructor runs only after the return value is taken, too late for
    // faults logged while closing to be counted.
    driver.Close();
    return faults;
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) {
    using namespace Quorvane;
    GameOptions options;
    std::string script;
    std::string now;
    std::filesystem::path pictureFolder;
    // Stays 0 without --draw, as the range check sees only a value that is given; 0 draws for
    // pictures alone.
    int drawHeight = 0;

    CLI::App flags("Plays Quorvane from a script, without a display");
    AddHostFlags(flags, options.host);
    flags.add_option("--seed", options.seed, "The same seed and script give the same game");
    flags.add_option("--now", now, "The wall clock at the start, such as 2027-01-01T10:00");
    flags.add_option("--pictures", pictureFolder, "Where pictures with relative names go");
    flags.add_option("--draw", drawHeight, "Draws every frame so tall, and loads pictures as the window does")
        ->check(CLI::Range(2, Screen::kHeight));
    flags.add_option("SCRIPT", script, "A file of commands, or - to read them from the input")->required();
    flags.footer("Commands:\n" + CommandUsages());
    CLI11_PARSE(flags, argc, argv);

    try {
        // Without the flag the time stays unset, and the driver's fixed default applies.
        if (!now.empty())
            options.now = DateTime::Parse(now);
        return RunScript(options, script, pictureFolder, drawHeight) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        // The driver runs where nobody watches a screen, so it never waits for a click.
        return RefuseToStart("quorvane-drive", error, {});
    }
}

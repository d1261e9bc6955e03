#include "app/flags.h"

#include <CLI/CLI.hpp>

namespace Quorvane {

void AddHostFlags(CLI::App& flags, HostOptions& options) {
    flags.add_option("--data-dir", options.persistentFolder, "Where the save and preferences live");
    flags.add_option("--pack", options.packagedFolder, "The resource pack (default: data beside the program)");
    flags.add_option("--settings", options.settingsFile, "A settings file (default: settings.conf in the data folder)");
    flags.add_option("--set", options.settings, "One setting, as key=value")->allow_extra_args(false);

    Log::SetPrintedLevel(LogLevel::Error);
    flags.add_flag_callback(
        "--verbose", [] { Log::SetPrintedLevel(LogLevel::Info); }, "Print the log, all but its debug lines");
}

} // namespace Quorvane

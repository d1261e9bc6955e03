/*
 * Ties the command line to the host's options and words the refusal of bad arguments. AddHostFlags
 * registers references, so options must outlive the parse that fills it.
 */
#include "app/flags.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

namespace Quorvane {

void AddHostFlags(CLI::App& flags, HostOptions& options) {
    flags.add_option("--data-dir", options.persistentFolder, "Where the save and preferences live");
    flags.add_option("--pack", options.packagedFolder, "The resource pack (default: data beside the program)");
    flags.add_option("--settings", options.settingsFile, "A settings file (default: settings.conf in the data folder)");
    // Takes one value at a time, so a second setting needs a second --set, and the argument after
    // the value is not swallowed.
    flags.add_option("--set", options.settings, "One setting, as key=value")->allow_extra_args(false);

    // Applies at once, so without --verbose the log prints errors alone.
    Log::SetPrintedLevel(LogLevel::Error);
    flags.add_flag_callback(
        "--verbose", [] { Log::SetPrintedLevel(LogLevel::Info); }, "Print the log, all but its debug lines");
}

StartRefused FlagRefusal(std::string_view program, std::string_view problem,
                         const std::vector<std::string>& arguments) {
    return {fmt::format("{} (see --help)", problem),
            fmt::format("启动游戏的参数有错，游戏没能启动。\n\n所给的参数：{}\n{}\n\n"
                        "请改正启动游戏的命令或快捷方式；在终端里运行“{} --help”可以看到全部参数。",
                        fmt::join(arguments, " "), problem, program)};
}

} // namespace Quorvane

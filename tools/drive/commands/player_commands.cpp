#include "drive/command.h"
#include "drive/player/player.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr double kSecondsInMinute = 60;
constexpr double kFirstVisitMinutes = 60;
constexpr double kVisitMinutes = 20;
constexpr int kVisitsInDay = 3;
constexpr double kMinutesInDay = 24 * 60;

} // namespace

/// Plays from wherever the game is, as a person would, for so many minutes of play: an hour, then visits of 20 minutes,
/// three a day, with the game closed in between. Prints when each thing was first reached, "live" as it happens, and
/// "trace" each deed too.
DRIVE_COMMAND(PlayOn, "play-on MINUTES [live|trace]") {
    Player player(driver, *driver.Options().seed);
    player.trace = words.Count() > 1 && words[1] == "trace";
    player.Pace().printAsNoted = words.Count() > 1;
    RunCommand(driver, "hall guided");

    const double total = words.Number(0) * kSecondsInMinute;
    double visit = kFirstVisitMinutes * kSecondsInMinute;
    for (double played = 0; played < total; played += visit, visit = kVisitMinutes * kSecondsInMinute) {
        player.PlayFor(std::min(visit, total - played));
        if (played + visit < total) {
            driver.Close((kMinutesInDay / kVisitsInDay - kVisitMinutes) * kSecondsInMinute);
            RunCommand(driver, "hall guided");
        }
    }
    if (words.Count() == 1)
        driver.Print(player.Pace().Report());
    driver.Print(fmt::format("pace: {} restarts where no way on was found", player.Restarts()));
}

} // namespace Quorvane

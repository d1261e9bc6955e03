#include "drive/command.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/publisher/local_publisher.h"

namespace Quorvane {
namespace {

/// The label of an event line, which the JSON of its values follows after a blank.
std::string_view LabelOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

} // namespace

// Forgets the events up to the one that it finds, so a row of these checks their order too. The text, with ' for its
// quotes, is looked for in the event's values: "'spendcoin':200,'rewardcoin':0".
DRIVE_COMMAND(ExpectEvent, "expect-event LABEL [TEXT]") {
    driver.GetGame();
    const std::filesystem::path& file = Service<LocalPublisher>().AnalyticsFile();
    const std::vector<std::string> events = SplitNonEmpty(Files::ReadIfPresent(file).value_or(""), '\n');
    const std::string wanted = words.Count() > 1 ? ReplaceAll(words[1], "'", "\"") : "";
    const auto found = std::ranges::find_if(events, [&](const std::string& line) {
        return LabelOf(line) == words[0] && Contains(line.substr(words[0].size()), wanted);
    });
    if (found == events.end()) {
        std::vector<std::string> posted;
        for (const std::string& line : events)
            posted.push_back(line.starts_with(words[0]) ? line : std::string(LabelOf(line)));
        throw DriveError("only these were posted: " + Join(posted, "\n"));
    }
    std::string rest;
    for (auto line = found + 1; line != events.end(); ++line)
        rest += *line + '\n';
    Files::Write(file, rest);
}

} // namespace Quorvane

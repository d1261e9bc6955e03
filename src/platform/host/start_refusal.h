#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Quorvane {

/// A reason not to start, put two ways: a sentence for the standard error, and a text in the game's language for the
/// player's box, which also says what to do about it.
class StartRefused : public std::runtime_error {
public:
    StartRefused(const std::string& sentence, std::string boxText)
        : std::runtime_error(sentence), boxText_(std::move(boxText)) {}

    const std::string& BoxText() const { return boxText_; }

private:
    std::string boxText_;
};

/// A file that the game reads before it starts, and that is unreadable or a folder. `role` names the file for the
/// player.
StartRefused UnreadableFileRefusal(const std::system_error& error, std::string_view role,
                                   const std::filesystem::path& file);

/// Shows a text in a window of its own, which waits for the player's click.
using MessageBox = std::function<void(const std::string& text)>;

/// Reads one variable of the environment; null for one that is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

/// The process's own environment.
const char* ReadEnvironment(const char* name);

/// Whether a window would be seen: a display is named, and SDL is not sent to draw off-screen or nowhere, as tests and
/// builds send it. A message box waits for a click, so one that nobody sees would hold the program for ever.
bool HasVisibleDisplay(const EnvironmentReader& environment);

/// The desktop's message box, titled `title`, where HasVisibleDisplay says that it would be seen; none elsewhere.
MessageBox DesktopMessageBox(std::string title, const EnvironmentReader& environment = ReadEnvironment);

/// Tells why a program does not start, and gives its exit status. The reason's sentence goes to the standard error
/// after the program's name, and its box text to `box` where there is one: a game started from a desktop menu has a
/// standard error that nobody reads, and would otherwise just not appear. A reason that is no `StartRefused` is shown
/// in the box as it stands.
int RefuseToStart(std::string_view program, const std::exception& reason, const MessageBox& box);

} // namespace Quorvane

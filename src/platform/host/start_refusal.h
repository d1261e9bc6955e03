#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvane {

/// Shows a sentence in a window of its own, which waits for the player's click.
using MessageBox = std::function<void(const std::string& sentence)>;

/// Reads one variable of the environment; null for one that is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

/// The process's own environment.
const char* ReadEnvironment(const char* name);

/// Whether a window would be seen: a display is named, and SDL is not sent to draw off-screen or nowhere, as tests and
/// builds send it. A message box waits for a click, so one that nobody sees would hold the program for ever.
bool HasVisibleDisplay(const EnvironmentReader& environment);

/// The desktop's message box, titled `title`, where HasVisibleDisplay says that it would be seen; none elsewhere.
MessageBox DesktopMessageBox(std::string title, const EnvironmentReader& environment = ReadEnvironment);

/// Tells why a program does not start, and gives its exit status. The sentence goes to the standard error after the
/// program's name, and also to `box` where there is one: a game started from a desktop menu has a standard error that
/// nobody reads, and would otherwise just not appear.
int RefuseToStart(std::string_view program, std::string_view sentence, const MessageBox& box);

} // namespace Quorvane

// For walking through the windows one by one, as the picture script does.

#include "drive/command.h"
#include "foundation/ui/ui_manager.h"

namespace Quorvane {

// Closes a window at once, without its own button; one that is not open is left as it is.
DRIVE_COMMAND(Close, "close WINDOW") {
    driver.GetGame();
    UIManager::Instance().CloseWndBy(words[0]);
    driver.Frames(1);
}

} // namespace Quorvane

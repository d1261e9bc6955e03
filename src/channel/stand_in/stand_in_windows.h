#pragma once

namespace Quorvane {

/// A real SDK draws its videos and pages itself. This gives the local stand-in, when it is in use, a window for each.
void ShowStandInThroughWindows();

} // namespace Quorvane

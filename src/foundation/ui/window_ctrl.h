#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Another way to the canvas's input lock. The game itself goes through `UIManager::LockScreen`.
class WindowCtrl final : public Component {
public:
    static void DoLock() { SetLocked(true); }
    static void UnLock() { SetLocked(false); }

private:
    static void SetLocked(bool locked);
};

} // namespace Quorvane

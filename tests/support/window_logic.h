#pragma once

#include <string>

#include "drive/driver.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace Quorvane {

/// Loads a window without waking it and puts `Logic` in place of the logic that its template carries, as a template
/// that carried `Logic` would. The window wakes at its next opening. Empty when the window did not load.
template <class Logic>
Ref<Node> LoadWindowWithLogic(Driver& driver, const std::string& name) {
    bool loaded = false;
    UIManager::Instance().CreatePreloadingWnd(name, [&loaded] { loaded = true; });
    for (int frame = 0; frame < 100 && !loaded; ++frame)
        driver.Frames(1);
    const Ref<Node> window = UIManager::Instance().RootA->Find(name);
    if (window) {
        window->GetComponent<UIBase>()->DestroyComponentNow();
        window->AddComponent<Logic>();
    }
    return window;
}

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

struct NotifyArgs;

enum class ModuleType { None, Booth, Workshop, JadeImageGenerator };
ENUM_NAMES(ModuleType, None, Booth, Workshop, JadeImageGenerator);

/// Shows one of the 3D modules at a time. They share the space around the world's origin.
class ModuleCtrl final : public Component {
public:
    /// `None` while no module is shown.
    static ModuleType Current();

    void Show();

    /// Hides the module that is shown, whichever this one is.
    void Hide();

    ModuleType eModuleCtrlType = ModuleType::None;

    /// What is shown and hidden. Never this component's own node, which has to go on listening.
    Ref<Node> Root;

    COMPONENT_FIELDS(Component, eModuleCtrlType, Root)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);
};

} // namespace Quorvane

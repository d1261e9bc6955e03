/*
 * Switches between 3D modules through a registry shared by all `ModuleCtrl` components. Each one
 * enters itself under its type on creation, and notifications then pick a module from that
 * registry. Every enabled component hears them and acts on the module picked, not on itself, so
 * repeated calls have to end in the same state.
 */
#include "foundation/cameras/module_ctrl.h"

#include <map>

#include "foundation/notify/ex_notify.h"

namespace Quorvane {
namespace {

struct Modules {
    std::map<ModuleType, Ref<ModuleCtrl>> ModuleDict;
    Ref<ModuleCtrl> CurrentModule;
};

} // namespace

REGISTER_COMPONENT(ModuleCtrl);

ModuleType ModuleCtrl::Current() {
    const Ref<ModuleCtrl> current = Service<Modules>().CurrentModule;
    return current ? current->eModuleCtrlType : ModuleType::None;
}

void ModuleCtrl::Show() {
    // Comes first, since `Hide` clears the record of the shown module that the next line sets.
    Hide();
    Service<Modules>().CurrentModule = this;
    Root->SetActive(true);
}

void ModuleCtrl::Hide() {
    if (const Ref<ModuleCtrl> current = std::exchange(Service<Modules>().CurrentModule, nullptr))
        current->Root->SetActive(false);
}

void ModuleCtrl::OnCreate() {
    Ref<ModuleCtrl>& registered = Service<Modules>().ModuleDict[eModuleCtrlType];
    // The first to register keeps the type; a later one is only logged.
    if (registered)
        Log::Error("{}: the module {} is registered already", Describe(), EnumName(eModuleCtrlType));
    else
        registered = this;
}

void ModuleCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify({BOOTH_INIT, STONE_OPEN_SLICE, MODULE_HIDE}, &ModuleCtrl::HandleNotification,
                                        this);
}

void ModuleCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ModuleCtrl::HandleNotification(const NotifyArgs& args) {
    auto& modules = Service<Modules>().ModuleDict;
    if (args.NotifyID == BOOTH_INIT)
        modules[ModuleType::Booth]->Show();
    else if (args.NotifyID == STONE_OPEN_SLICE)
        modules[ModuleType::Workshop]->Show();
    else if (const std::optional<ModuleType> type = args.Args.As<ModuleType>())
        modules[*type]->Hide();
}

} // namespace Quorvane

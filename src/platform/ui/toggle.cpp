/*
 * Keeps a toggle's state, the nodes that show it and the other toggles of its group in step.
 */
#include "platform/ui/toggle.h"

namespace Quorvane {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    ShowState();
    if (on)
        SwitchOffOthers();
    changed.Raise(on);
}

// In a group this asks for "on" even when it is on already, and SetOn then does nothing.
void Toggle::OnTapped() {
    SetOn(!isOn_ || Group());
}

void Toggle::SwitchOffOthers() {
    const Ref<ToggleGroup> group = Group();
    if (!group)
        return;
    // Toggles whose nearest group is another one, nested below, are left alone.
    for (const Ref<Toggle>& other : group->GetNode().FindAllInChildren<Toggle>(Inactive::Include)) {
        if (other && other.Get() != this && other->Group() == group)
            other->SetOn(false);
    }
}

void Toggle::ShowState() {
    const auto show = [](const std::vector<Ref<Node>>& nodes, bool shown) {
        for (const Ref<Node>& node : nodes) {
            if (node)
                node->SetActive(shown);
        }
    };
    show(whenOn, isOn_);
    show(whenOff, !isOn_);
}

} // namespace Quorvane

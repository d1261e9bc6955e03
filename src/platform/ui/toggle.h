#pragma once

#include "platform/ui/button.h"

namespace Quorvane {

/// Makes the toggles below its node a set of tabs: switching one on switches the others off, and a tap never
/// switches one off. None is on until the template or the code says so.
class ToggleGroup final : public Component {};

/// A switch that a tap flips.
class Toggle final : public Pressable {
public:
    bool IsOn() const { return isOn_; }
    /// A change raises `changed`, after that of the tab that it switches off.
    void SetOn(bool on);

    Event<bool> changed;
    /// Nodes that are active only while it is on, and only while it is off.
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;

    COMPONENT_FIELDS(Pressable, isOn_, whenOn, whenOff)

private:
    void OnCreate() override { ShowState(); }
    void OnTapped() override;

    Ref<ToggleGroup> Group() const { return GetNode().FindInParents<ToggleGroup>(); }
    void SwitchOffOthers();
    void ShowState();

    bool isOn_ = false;
};

} // namespace Quorvane

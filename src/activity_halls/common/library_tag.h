#pragma once

#include "activity_halls/common/hall_designs.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Text;
struct NotifyArgs;

/// The label that a library's window keeps over one of its slots.
template <class Design>
class LibraryTag : public Component {
protected:
    /// Makes this the tag of the row's activity.
    void Follow(const typename Design::Row& row, std::string title);

    /// Called only on the tag of an activity.
    virtual void UpdateFightState();

    void OnCreate() override;

    const typename Design::Row* pActivity = nullptr;
    std::shared_ptr<URoomActivity> activity;
    Ref<Node> Slot2DUI;
    Ref<Text> Title;

private:
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    void UpdateShowState();

    Ref<Node> OnShow;
    Ref<Node> CollectAll;
};

} // namespace Quorvane

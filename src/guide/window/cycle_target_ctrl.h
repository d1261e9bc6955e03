#pragma once

#include <optional>

#include "platform/ui/pointer_events.h"

namespace Quorvane {

/// Lets the guide's circle catch drags for a widget that the guide's background covers.
class UI_CycleTargetCtrl final : public Component, public DragHandler {
public:
    /// The circle is unseen from here on.
    void SetDragTarget(Ref<Node> dragged);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Forward(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    Ref<Node> target;
    /// The latest event of the drag that is going on.
    std::optional<PointerEvent> drag_;
};

} // namespace Quorvane

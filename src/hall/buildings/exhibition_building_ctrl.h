#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionCtrl;
struct NotifyArgs;

/// Shows a building in the skin in use. Its children are its pieces, which are hidden while it wears none.
class ExhibitionBuildingCtrl final : public Component {
public:
    int buildingId = 0;

    // The museum itself has no pieces but four whole looks.
    Ref<Node> Zhanting1;
    Ref<Node> Zhanting2;
    Ref<Node> Zhanting3;
    Ref<Node> Zhanting4;

    COMPONENT_FIELDS(Component, buildingId, Zhanting1, Zhanting2, Zhanting3, Zhanting4)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateBuilding(int building, bool puton);
    void UpdateZhanting();
    void PlayPutOnEffect(Ref<Node> slot) const;

    Ref<ExhibitionCtrl> hall_;
};

} // namespace Quorvane

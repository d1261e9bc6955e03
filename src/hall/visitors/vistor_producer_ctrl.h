#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionTableCtrl;
struct NotifyArgs;

/// Draws waves of visitors to the hall while the table on its node has jade on show. They choose their own tables.
class VistorProducerCtrl final : public Component {
public:
    void Init();

    int duration = -1; ///< Seconds between waves; there are none until it is above 0.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateGenDuration();
    /// May place someone at the table, so that the hall does not start empty.
    void GenDefaultVisitor();
    /// Sends one wave.
    void NewVisitor();
    void PlaceVisitor(const Node& place);

    Ref<ExhibitionTableCtrl> tableCtrl;
    double nextGenerateTime = 0;
};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Image;
class Text;
struct NotifyArgs;

/// The hall window's bus button, which counts down to the next bus and then offers it.
class UI_ExhibitTourBusCtrl final : public Component {
public:
    /// Reads the cool-down from the save, and cuts short one that is longer than any can be.
    void Init();
    void UpdateCDState();
    void OnTourBusBtnClick();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& /*args*/) { UpdateCDState(); }

    Ref<Text> TimeText;
    Ref<Image> TXImage;   ///< Shown while the bus is ready.
    double cdEndTime = 0; ///< In unscaled time; above 0 only during a cool-down.
};

} // namespace Quorvane

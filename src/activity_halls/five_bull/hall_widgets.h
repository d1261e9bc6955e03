#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Text;
struct NotifyArgs;

/// The header's button into the five-bull library, with the time left of the running challenge.
class UI_WuNiuLibBtn final : public Component {
    void OnStart() override;
    void Update() override;
    void HandleNotification(const NotifyArgs&) { UpdateRedpoint(); }
    void UpdateRedpoint();

    Ref<Text> timeText;
    Ref<Node> redpoint;
};

/// The time left of the running challenge, floating over the five-bull room.
class UI_WuNiuFightTimeCtrl final : public Component {
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    Ref<Text> TimeText;
};

} // namespace Quorvane
